/*
 * Writes the found pairs into elements 1..m of both value arrays and blanks the rest up to the
 * list's row count. It then rebuilds the list from them and sets both counts to m.
 */
#include "parvia/keep_pairs.hpp"

#include <algorithm>

#include "twosample/compaction.hpp"

namespace morvane::parvia {

void KeepPairs(ui::ListBox& list, twosample::DataSet& data, Pairs pairs) {
  const int rows = std::min(list.count(), twosample::maxValues + 1);
  const int m = std::min(pairs.count(), rows);
  for (int i = 1; i <= rows; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const auto from = static_cast<std::size_t>(i - 1);
    data.valuesA[at] = i <= m ? std::move(pairs.a[from]) : Sjis();
    data.valuesB[at] = i <= m ? std::move(pairs.b[from]) : Sjis();
  }
  twosample::RebuildList(list, data, m);
  data.countA = m;
  data.countB = m;
}

}  // namespace morvane::parvia
