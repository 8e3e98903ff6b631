/*
 * Holds the value tests shared by entry, paste and open, and the backward scan for a group's last
 * filled row.
 */
#include "twosample/entry_value_rules.hpp"

#include "twosample/data_list_line.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::twosample {

Sjis zeroNormalized(const Sjis& value) { return text::readNumber(value) == 0.0 ? Sjis("0") : value; }

bool holdsSeparator(const Sjis& value) { return value.find_first_of(",\t\r\n") != Sjis::npos; }

std::optional<int> LastFilledRow(const ui::ListBox& list, Group group) {
  const auto& rows = list.rows();
  // The scan runs from the bottom up with i as the 1-based row. For A cells "1", "", "3", "" it
  // gives 3.
  for (int i = static_cast<int>(rows.size()); i >= 1; --i) {
    const Sjis& row = rows[static_cast<std::size_t>(i - 1)];
    if (!(group == Group::A ? cellAEmpty(row) : cellBEmpty(row))) return i;
  }
  return std::nullopt;
}

}  // namespace morvane::twosample
