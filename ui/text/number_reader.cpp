#include "ui/text/number_reader.hpp"

#include <cfloat>
#include <charconv>

namespace morvane::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

// Where the number that the leading characters spell lies: after blanks, a
// sign, digits, and a point only when digits follow it.
struct NumberSpelling {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool anyDigit = false;
  bool fraction = false;
};

NumberSpelling spellingOf(std::string_view text) {
  NumberSpelling s;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  s.begin = i;
  if (i < text.size() && isSign(text[i])) ++i;
  const std::size_t digits = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  s.anyDigit = i > digits;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && isDigit(text[j])) ++j;
    if (j > i + 1) {
      i = j;
      s.anyDigit = s.fraction = true;
    }
  }
  s.end = i;
  return s;
}

}  // namespace

double readNumber(std::string_view text) {
  const NumberSpelling s = spellingOf(text);
  if (!s.anyDigit) return 0.0;
  const std::string_view number = text.substr(s.begin, s.end - s.begin);

  // from_chars ignores the locale (Qt sets the user's locale on Unix, where
  // strtod would take a decimal comma) and does not accept a leading "+".
  const bool negative = number.front() == '-';
  const std::size_t skip = isSign(number.front()) ? 1 : 0;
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

bool exponentFollowsNumber(std::string_view text) {
  const NumberSpelling s = spellingOf(text);
  if (!s.anyDigit) return false;
  std::size_t i = s.end;
  // "1.e5": a point that ends the digits belongs to the number it spells.
  if (!s.fraction && i < text.size() && text[i] == '.') ++i;
  if (i == text.size() || (text[i] != 'e' && text[i] != 'E')) return false;
  ++i;
  if (i < text.size() && isSign(text[i])) ++i;
  return i < text.size() && isDigit(text[i]);
}

}  // namespace morvane::text
