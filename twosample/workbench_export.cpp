// Export to a spreadsheet: the packed data set is written as an export file
// under EXPORT_F and opened with the program the desktop associates with it.

#include <algorithm>

#include "suite/spreadsheet_export.hpp"
#include "suite/texts.hpp"
#include "twosample/data_file.hpp"
#include "twosample/export_file.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_messages.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"

namespace morvane::twosample {
namespace {

// The box's trimmed text, or whenEmpty when only blanks remain; used for the two group headings.
Sjis heading(ui::Form& form, const char* box, const char* whenEmpty) {
  const Sjis description = text::trim(form.textBox(box).text());
  return description.empty() ? Sjis(whenEmpty) : description;
}

}  // namespace

void Workbench::BUTTON11_ON() {
  const ui::FileCommandScope fileCommand;
  form_.setInputMethod(false);
  // FOC drops any pending entry and selection before SOROERU runs, and the checks that follow see
  // the data as it then stands.
  FOC();
  program_.SOROERU();
  if (refusedWithMessage(data_)) return;
  if (nothingToWrite(data_)) {
    tell(suite::texts::noDataCaption, texts::noData);
    return;
  }
  // The export covers as many rows as the longer group: with 30 values in A and 45 in B, rows is
  // 45.
  const int rows = std::max(data_.countA, data_.countB);
  if (!suite::askExport()) return;

  ui::Runtime::instance().setBusyPointer(true);
  // The title from EDIT10 is kept even when empty, unlike the group headings, which fall back to
  // the group names.
  const ExportTexts exportTexts{text::trim(form_.textBox("EDIT10").text()), heading(form_, "EDIT8", texts::groupA),
                                heading(form_, "EDIT9", texts::groupB), text::toSjis(params_.testTitle)};
  suite::writeAndOpenExport(form_, suite::exportFileName(text::toSjis(params_.exportPrefix), data_.baseName),
                            buildExportFile(exportTexts, data_.valuesA, data_.valuesB, rows),
                            params_.minimizeAfterExport);
}

}  // namespace morvane::twosample
