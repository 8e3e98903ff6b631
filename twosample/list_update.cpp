/*
 * Clamps the wanted rows and rebuilds the list only when it must shrink. Otherwise it rewrites at
 * most one changed row and appends the rows past the list's end.
 */
#include "twosample/list_update.hpp"

#include <algorithm>

#include "twosample/compaction.hpp"
#include "twosample/data_list_line.hpp"

namespace morvane::twosample {

void ShowRows(ui::ListBox& list, const DataSet& data, int rows, int changedRow) {
  rows = std::clamp(rows, 0, maxValues + 1);
  const int shown = list.count();
  if (rows < shown) {
    RebuildList(list, data, rows);
    return;
  }
  if (changedRow >= 1 && changedRow <= shown) {
    // List rows count from 0, data rows from 1.
    list.setRow(changedRow - 1, DataListLine(changedRow, data.valuesA[changedRow], data.valuesB[changedRow]));
  }
  for (int i = shown + 1; i <= rows; ++i) list.add(DataListLine(i, data.valuesA[i], data.valuesB[i]));
}

}  // namespace morvane::twosample
