#include "twosample/value_limits.hpp"

#include <string_view>

#include "ui/text/number_reader.hpp"

namespace morvane::twosample {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

// The text from where its number starts: after blanks, ASCII or full-width
// (a pasted cell is checked as it was cut, blanks and all).
std::string_view fromNumber(std::string_view t) {
  while (!t.empty()) {
    if (t[0] == ' ' || t[0] == '\t') {
      t.remove_prefix(1);
    } else if (t.size() >= 2 && t[0] == '\x81' && t[1] == '\x40') {
      t.remove_prefix(2);
    } else {
      break;
    }
  }
  return t;
}

// Whether the number that the text starts with, as the reader spells it
// (sign, digits, a point and digits), goes on with an exponent.
bool exponentAfterNumber(std::string_view t) {
  if (t.find('e') == std::string_view::npos && t.find('E') == std::string_view::npos) return false;
  std::size_t i = 0;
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

}  // namespace

bool exceedsLength(const Sjis& value) { return value.size() > maxValueBytes; }

bool exceedsSize(const Sjis& value) {
  const std::string_view number = fromNumber(value);
  return text::readNumber(number) > maxValue || exponentAfterNumber(number);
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
