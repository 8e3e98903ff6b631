#include "twosample/value_limits.hpp"

#include "ui/text/number_reader.hpp"

namespace morvane::twosample {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

}  // namespace

bool exceedsLength(const Sjis& value) { return value.size() > maxValueBytes; }

bool exceedsSize(const Sjis& value) {
  const Sjis trimmed = text::trim(value);
  return text::readNumber(trimmed) > maxValue || writtenWithExponent(trimmed);
}

bool writtenWithExponent(const Sjis& value) {
  const Sjis t = text::trim(value);
  std::size_t i = t.find_first_not_of(" \t");
  if (i == Sjis::npos) return false;
  if (isSign(t[i])) ++i;
  std::size_t digits = 0;
  for (; i < t.size() && isDigit(t[i]); ++i) ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && isDigit(t[i]); ++i) ++digits;
  }
  if (digits == 0 || i == t.size() || (t[i] != 'e' && t[i] != 'E')) return false;
  ++i;
  if (i < t.size() && isSign(t[i])) ++i;
  return i < t.size() && isDigit(t[i]);
}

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

}  // namespace morvane::twosample
