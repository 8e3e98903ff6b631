// Indiva's own steps in the workbench's commands: the compaction before the
// export and the data list print, the end of an open, the rows a two-column
// paste keeps, and the entry of values per group.

#include "indiva/indiva.hpp"
#include "twosample/compaction.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::indiva {

void Indiva::SOROERU() {
  auto& data = state_.data;
  data.calcAborted = 0;
  form_.setInputMethod(false);
  auto& list = form_.listBox("LIST1");
  if (list.count() == 0) {
    ui::messageBox(text::toSjis(twosample::texts::noData), "NO DATA");
    data.calcAborted = 1;
    return;
  }
  twosample::Compaction(list, data);
}

void Indiva::openFinalStep() {
  SAKUZU();
  twosample::Compaction(form_.listBox("LIST1"), state_.data);
  KEISAN();
  ui::pause(20);
}

std::optional<twosample::PastedRow> Indiva::pasteRowStep(const Sjis& cellA, const Sjis& cellB) {
  return twosample::keepNumericCells(cellA, cellB);
}

void Indiva::bindEntryHandlers(twosample::Workbench& workbench) { workbench.bindEntryPerGroup(); }

}  // namespace morvane::indiva
