// The calculate button and the compaction that the export and the data
// print run first: both keep the list's pairs only. Neither counts as a
// change of the data.

#include "parvia/keep_pairs.hpp"
#include "parvia/parvia.hpp"
#include "parvia/texts.hpp"
#include "twosample/workbench_messages.hpp"

namespace morvane::parvia {

using twosample::tell;

void Parvia::BUTTON3_ON() {
  auto& data = state_.data;
  auto& list = form_.listBox("LIST1");
  workbench_.FOC();
  data.calcAborted = 0;
  data.nothingKept = false;
  form_.setInputMethod(false);
  if (list.count() == 0) {
    tell(texts::noDataCaption, twosample::texts::noData);
    data.calcAborted = 1;
    return;
  }
  SAKUZU();
  Pairs pairs = PairsOfRows(list.rows());
  if (pairs.count() == 0) {
    // Nothing to calculate with; the rows stay for the user to complete.
    tell(texts::cannotCalculateCaption, texts::cannotCalculate);
    data.calcAborted = 1;
    return;
  }
  KeepPairs(list, data, std::move(pairs));
  KEISAN();
}

void Parvia::SOROERU() {
  auto& data = state_.data;
  auto& list = form_.listBox("LIST1");
  data.calcAborted = 0;
  data.nothingKept = false;
  form_.setInputMethod(false);
  if (list.count() == 0) {
    tell(texts::noDataCaption, twosample::texts::noData);
    data.calcAborted = 1;
    return;
  }
  Pairs pairs = PairsOfRows(list.rows());
  if (pairs.count() == 0) {
    // No pair to export or print: the rows and the counts that describe
    // them stay for the user to complete, and the export and the print say
    // that there are no data.
    data.calcAborted = 1;
    data.nothingKept = true;
    return;
  }
  KeepPairs(list, data, std::move(pairs));
}

}  // namespace morvane::parvia
