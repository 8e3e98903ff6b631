/*
 * Packs each group's non-empty list cells upward into the values from element 1, counting the
 * groups apart, then rebuilds the list from them. Rows (1, blank) and (blank, 5) pack to one row
 * (1, 5), with both counts 1.
 */
#include "twosample/compaction.hpp"

#include <algorithm>

#include "twosample/data_list_line.hpp"

namespace morvane::twosample {

void Compaction(ui::ListBox& list, DataSet& data, Staging staging) {
  const auto& rows = list.rows();
  const int n = static_cast<int>(rows.size());
  // The arrays hold 40,001 values at most; a longer list cannot come from
  // any command, but the packing must never write past them.
  const int last = std::min(n, maxValues + 1);
  // Old values up to the list's length are cleared first, so none stays behind past the new
  // counts.
  for (int i = 1; i <= last; ++i) {
    data.valuesA[i].clear();
    data.valuesB[i].clear();
    if (staging == Staging::With) {
      data.stagingA[i].clear();
      data.stagingB[i].clear();
    }
  }
  int a = 0;
  int b = 0;
  for (const auto& row : rows) {
    Sjis valueA = cellA(row);
    Sjis valueB = cellB(row);
    if (!valueA.empty() && a < maxValues + 1) {
      ++a;
      // The staging copy is taken before the move empties the value.
      if (staging == Staging::With) data.stagingA[a] = valueA;
      data.valuesA[a] = std::move(valueA);
    }
    if (!valueB.empty() && b < maxValues + 1) {
      ++b;
      if (staging == Staging::With) data.stagingB[b] = valueB;
      data.valuesB[b] = std::move(valueB);
    }
  }
  RebuildList(list, data, std::max(a, b));
  data.countA = a;
  data.countB = b;
}

void RebuildList(ui::ListBox& list, const DataSet& data, int rows) {
  // A negative count gives an empty list.
  rows = std::clamp(rows, 0, maxValues + 1);
  std::vector<Sjis> lines;
  lines.reserve(static_cast<std::size_t>(rows));
  for (int i = 1; i <= rows; ++i) lines.push_back(DataListLine(i, data.valuesA[i], data.valuesB[i]));
  list.replaceAll(std::move(lines));
}

}  // namespace morvane::twosample
