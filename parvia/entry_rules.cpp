/*
 * Computes entry positions from the data list's rows or from one group's values alone, and never
 * changes the list. cellEmpty sends each check to the A or B cell test of the shared line format.
 */
#include "parvia/entry_rules.hpp"

#include <algorithm>

#include "twosample/data_list_line.hpp"

namespace morvane::parvia {

namespace {
bool cellEmpty(const Sjis& row, Group group) {
  return group == Group::A ? twosample::cellAEmpty(row) : twosample::cellBEmpty(row);
}
}  // namespace

int RowsBeforeNewValue(const std::vector<Sjis>& rows, Group group) {
  const int n = static_cast<int>(rows.size());
  if (group == Group::B && n > 0 && twosample::cellBEmpty(rows.back())) return n - 1;
  return n;
}

int LeadingValues(const std::vector<Sjis>& values) {
  // Values count from element 1. With values "", "3", "5", "" the cap is 3 and the loop stops at
  // 2, because element 3 is empty.
  const int last = std::min(static_cast<int>(values.size()) - 1, twosample::maxValues);
  int k = 0;
  while (k < last && !values[static_cast<std::size_t>(k + 1)].empty()) ++k;
  return k;
}

int FirstEmptyCellRow(std::span<const Sjis> rows, Group group) {
  const auto it = std::find_if(rows.begin(), rows.end(), [group](const Sjis& row) { return cellEmpty(row, group); });
  return it == rows.end() ? static_cast<int>(rows.size()) : static_cast<int>(it - rows.begin()) + 1;
}

int EntryTopRow(std::span<const Sjis> rows, Group group) {
  const int j = FirstEmptyCellRow(rows, group);
  return j > 1 ? j - 2 : 0;
}

int RowsAfterGroupEntry(int listRows, int at) { return std::max(listRows, at); }

}  // namespace morvane::parvia
