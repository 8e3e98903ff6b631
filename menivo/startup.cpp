#include "menivo/startup.hpp"

#include <functional>
#include <vector>

#include "menivo/error_handler.hpp"
#include "menivo/logo.hpp"
#include "menivo/texts.hpp"
#include "suite/suite_folders.hpp"
#include "suite/texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/run_error.hpp"

namespace morvane::menivo {

namespace {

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

void startUp(Menu& menu) {
  auto& form = menu.form;
  auto& canvas = form.canvas();
  std::vector<std::function<void()>> statements = {
      [] { ui::Runtime::instance().setErrorHandler(MenuErrorHandler); },
      [&] { canvas.clear(ui::color::background); },
      [] { suite::makeFolderWhenMissing(suite::texts::systemFolder); },
      [&] { showLogo(form, Logo::Normal); },
      [&] { menu.suiteVersion = text::toSjis(texts::suiteVersion); },
      [&] { suite::writeVersionFile(menu.suiteVersion); },
      [&] { form.setCaption(text::toSjis(texts::bannerPrefix) + menu.suiteVersion); },
      [&] { drawRelief(canvas, titleLine, text::toSjis(texts::bannerPrefix) + menu.suiteVersion); },
      [&] { drawRelief(canvas, subtitleLine, text::toSjis(texts::subtitle)); },
      [&] { drawRelief(canvas, mainMenuLine, text::toSjis(texts::mainMenu)); },
  };
  for (const char* folder : suite::texts::suiteFolders) {
    statements.push_back([folder] { suite::makeFolderWhenMissing(folder); });
  }
  runStatements(statements);
}

}  // namespace morvane::menivo
