#include "menivo/startup.hpp"

#include <functional>
#include <vector>

#include "menivo/error_handler.hpp"
#include "menivo/logo.hpp"
#include "menivo/texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/record_file.hpp"
#include "ui/run_error.hpp"

namespace morvane::menivo {

namespace {

constexpr std::size_t versionRecordLength = 256;
constexpr std::size_t versionFieldLength = 50;

// A title line in relief: white two pixels up and left, `copy` one pixel
// right and down, the line itself in `line` at (x, y).
struct ReliefLine {
  int x, y, size;
  ui::Rgb copy, line;
};
constexpr ReliefLine titleLine{60, 12, 34, ui::color::silver, ui::color::grey};
constexpr ReliefLine subtitleLine{60, 47, 24, ui::color::grey, ui::color::silver};
constexpr ReliefLine mainMenuLine{175, 85, 40, ui::color::grey, ui::color::silver};

void drawRelief(ui::Canvas& canvas, const ReliefLine& at, const text::Sjis& text) {
  canvas.setFont({ui::face::mincho, at.size, true, true});
  ui::titleRelief(canvas, at.x, at.y, text, at.copy, at.line);
  canvas.setTextColor(ui::color::black);
  canvas.setBold(false);
  canvas.setItalic(false);
}

void makeFolderWhenMissing(const char* name) {
  if (!ui::folderExists(name)) ui::makeFolder(name);
}

// Each statement stands alone: after an error other than a missing file the
// start-up goes on with the next one, so that one folder that cannot be made
// does not keep the menu from the rest. A missing file abandons the start-up.
void runStatements(const std::vector<std::function<void()>>& statements) {
  for (const auto& statement : statements) {
    try {
      statement();
    } catch (const ui::RunError& e) {
      if (e.number() == ui::error::FileNotFound) throw;
      showErrorMessage(e.number());
    }
  }
}

}  // namespace

text::Sjis versionRecord(const text::Sjis& version) {
  text::Sjis record = text::fitBytes(version, versionFieldLength);
  record.resize(versionRecordLength, '\0');
  return record;
}

void writeVersionFile(const text::Sjis& version) {
  ui::RecordFile file(texts::versionFile, versionRecordLength);
  file.write(1, versionRecord(version));
}

void startUp(Menu& menu) {
  auto& form = menu.form;
  auto& canvas = form.canvas();
  std::vector<std::function<void()>> statements = {
      [] { ui::Runtime::instance().setErrorHandler(MenuErrorHandler); },
      [&] { canvas.clear(ui::color::background); },
      [] { makeFolderWhenMissing(texts::systemFolder); },
      [&] { showLogo(form, Logo::Normal); },
      [&] { menu.suiteVersion = text::toSjis(texts::suiteVersion); },
      [&] { writeVersionFile(menu.suiteVersion); },
      [&] { form.setCaption(text::toSjis(texts::bannerPrefix) + menu.suiteVersion); },
      [&] { drawRelief(canvas, titleLine, text::toSjis(texts::bannerPrefix) + menu.suiteVersion); },
      [&] { drawRelief(canvas, subtitleLine, text::toSjis(texts::subtitle)); },
      [&] { drawRelief(canvas, mainMenuLine, text::toSjis(texts::mainMenu)); },
  };
  for (const char* folder : texts::suiteFolders) statements.push_back([folder] { makeFolderWhenMissing(folder); });
  runStatements(statements);
}

}  // namespace morvane::menivo
