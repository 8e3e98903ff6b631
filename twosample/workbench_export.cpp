// Export to a spreadsheet: the packed data set is written as an export file
// under EXPORT_F and opened with the program the desktop associates with it.

#include <algorithm>
#include <ctime>

#include "twosample/data_file.hpp"
#include "twosample/export_file.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_messages.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/file_bytes.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"

namespace morvane::twosample {
namespace {

const std::filesystem::path exportFolder = "EXPORT_F";

void normalPointer() { ui::Runtime::instance().setBusyPointer(false); }

Sjis heading(ui::Form& form, const char* box, const char* whenEmpty) {
  const Sjis description = text::trim(form.textBox(box).text());
  return description.empty() ? Sjis(whenEmpty) : description;
}

std::string localTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return timeStamp(local);
}

}  // namespace

void Workbench::BUTTON11_ON() {
  const ui::FileCommandScope fileCommand;
  form_.setInputMethod(false);
  FOC();
  if (params_.SOROERU) {
    params_.SOROERU();
  } else {
    SOROERU();
  }
  if (data_.calcAborted != 0) return;
  const int rows = std::max(data_.countA, data_.countB);
  if (rows == 0) {
    tell("NO DATA", texts::noData);
    return;
  }
  if (ask(texts::exportCaption, texts::exportQuestion) == ui::Answer::No) return;

  ui::Runtime::instance().setBusyPointer(true);
  const ExportTexts exportTexts{text::trim(form_.textBox("EDIT10").text()),
                                heading(form_, "EDIT8", texts::exportHeadingA),
                                heading(form_, "EDIT9", texts::exportHeadingB), text::toSjis(params_.testTitle)};
  Sjis bytes = buildExportFile(exportTexts, data_.valuesA, data_.valuesB, rows);
  EofMarkerStrip(bytes);
  const auto path = std::filesystem::absolute(
      exportFilePath(exportFolder, text::toSjis(params_.exportPrefix), text::trim(data_.baseName), localTimeStamp()));
  try {
    ui::replaceFileBytes(path, bytes);
  } catch (const ui::RunError&) {
    normalPointer();
    // Only an export file that refuses the write can be one the spreadsheet
    // still holds open; a folder that refuses it is another failure.
    if (ui::fileRefusesWrites(path)) {
      tell(texts::exportFileOpenCaption, texts::exportFileOpen);
    } else {
      tell(texts::exportCaption, texts::exportFailed);
    }
    return;
  }
  try {
    ui::openDocument(path);
  } catch (const ui::RunError&) {
    normalPointer();
    tell(texts::exportCaption, text::toSjis(texts::exportNotOpened) + displayPath(path));
    return;
  }
  if (params_.minimizeAfterExport) {
    form_.minimize();
  } else {
    form_.restore();
  }
  normalPointer();
}

}  // namespace morvane::twosample
