#include "twosample/entry_value_rules.hpp"

#include "twosample/data_list_line.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::twosample {

bool exceedsLength(const Sjis& value) { return value.size() > maxValueBytes; }

bool exceedsSize(const Sjis& value) { return text::readNumber(value) > maxValue; }

bool exceedsDecimals(const Sjis& value) {
  const auto point = value.rfind('.');
  const std::size_t decimals = point == Sjis::npos ? 0 : value.size() - point - 1;
  return decimals > maxDecimals;
}

ValueLimit checkValueLimits(const Sjis& value) {
  if (exceedsLength(value)) return ValueLimit::TooLong;
  if (exceedsSize(value)) return ValueLimit::TooLarge;
  if (exceedsDecimals(value)) return ValueLimit::TooManyDecimals;
  return ValueLimit::Ok;
}

Sjis zeroNormalized(const Sjis& value) { return text::readNumber(value) == 0.0 ? Sjis("0") : value; }

bool holdsSeparator(const Sjis& value) { return value.find_first_of(",\t\r\n") != Sjis::npos; }

std::optional<int> LastFilledRow(const ui::ListBox& list, Group group) {
  const auto& rows = list.rows();
  for (int i = static_cast<int>(rows.size()); i >= 1; --i) {
    const Sjis& row = rows[static_cast<std::size_t>(i - 1)];
    if (!(group == Group::A ? cellAEmpty(row) : cellBEmpty(row))) return i;
  }
  return std::nullopt;
}

}  // namespace morvane::twosample
