// The export of the table to a spreadsheet. It checks the table itself, so
// that a refusal left over from an earlier calculation neither blocks it
// nor lets a table with a missing count through.

#include "quadrix/layout.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/table_export_file.hpp"
#include "quadrix/texts.hpp"
#include "suite/spreadsheet_export.hpp"
#include "suite/texts.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::quadrix {

using namespace ui;

void Quadrix::BUTTON4_ON() {
  const FileCommandScope fileCommand;
  form_.setInputMethod(false);
  FOC();
  const stats::Table2x2 t = tableFromBoxes();
  if (t.a + t.b + t.c + t.d == 0) {
    messageBox(text::toSjis(suite::texts::noData), text::toSjis(suite::texts::noDataCaption));
    return;
  }
  for (const char* box : countBoxes) {
    if (text::trim(form_.textBox(box).text()).empty()) {
      messageBox(text::toSjis(texts::missingCell), text::toSjis(texts::badDataCapsCaption));
      return;
    }
  }
  if (!acceptsCounts()) return;
  if (!suite::askExport()) return;
  BusyScope busy;
  Runtime::instance().setBusyPointer(true);
  const Sjis bytes = writeTableExportFile(tableFields());
  suite::writeAndOpenExport(form_, suite::exportFileName(text::toSjis(texts::exportPrefix), state_.file.baseName),
                            bytes, true);
}

}  // namespace morvane::quadrix
