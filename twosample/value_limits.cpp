/*
 * Tests one value against the byte, size and decimal limits; checkValueLimits reports only the
 * first limit broken, in that order.
 */
#include "twosample/value_limits.hpp"

#include "ui/text/number_reader.hpp"

namespace morvane::twosample {

bool exceedsLength(const Sjis& value) { return value.size() > maxValueBytes; }

bool exceedsSize(const Sjis& value) {
  // A pasted cell is checked as it was cut, full-width blanks and all.
  const Sjis number = text::trimLeft(value);
  return text::readNumber(number) > maxValue || text::exponentFollowsNumber(number);
}

bool exceedsDecimals(const Sjis& value) {
  const auto point = value.rfind('.');
  // For "12.34567" the last "." is at index 2, so 8 - 2 - 1 = 5 decimals; a value without "." has
  // 0.
  const std::size_t decimals = point == Sjis::npos ? 0 : value.size() - point - 1;
  return decimals > maxDecimals;
}

ValueLimit checkValueLimits(const Sjis& value) {
  if (exceedsLength(value)) return ValueLimit::TooLong;
  if (exceedsSize(value)) return ValueLimit::TooLarge;
  if (exceedsDecimals(value)) return ValueLimit::TooManyDecimals;
  return ValueLimit::Ok;
}

}  // namespace morvane::twosample
