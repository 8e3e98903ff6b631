#include "ui/text/number_reader.hpp"

#include <cfloat>
#include <charconv>
#include <string>

namespace morvane::text {
namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool anyDigit = false;
  while (i < text.size() && isDigit(text[i])) {
    number += text[i++];
    anyDigit = true;
  }
  if (i < text.size() && text[i] == '.') {
    std::string fraction;
    for (std::size_t j = i + 1; j < text.size() && isDigit(text[j]); ++j) fraction += text[j];
    if (!fraction.empty()) {
      number += '.';
      number += fraction;
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0.0;

  // from_chars ignores the locale (Qt sets the user's locale on Unix, where
  // strtod would take a decimal comma) and does not accept a leading "+".
  const bool negative = number.front() == '-';
  const std::size_t skip = (number.front() == '-' || number.front() == '+') ? 1 : 0;
  double value = 0.0;
  const auto result = std::from_chars(number.data() + skip, number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Without an exponent, only a long whole part overflows; a long run of
    // zeros after the point underflows to 0.
    const bool wholePart = number.find_first_of("123456789") < number.find('.');
    value = wholePart ? DBL_MAX : 0.0;
  }
  if (negative) value = -value;
  return value == 0.0 ? 0.0 : value;
}

}  // namespace morvane::text
