#include "quadrix/count_rules.hpp"

#include <cmath>

#include "ui/text/number_reader.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::quadrix {

namespace {

// The bytes TAB, CR and LF are never the second byte of a double-byte
// character, so they can be replaced one by one.
text::Sjis countText(std::string_view text) {
  text::Sjis blanked(text);
  for (char& c : blanked) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return text::trim(blanked);
}

// A comma, TAB or line break parts a text into more than one cell of a
// copied table or more than one field of a file: it holds no single count.
bool holdsCellBreak(std::string_view text) { return text.find_first_of(",\t\r\n") != std::string_view::npos; }

}  // namespace

double countValue(std::string_view text) { return text::readNumber(countText(text)); }

bool writtenWithExponent(std::string_view text) { return text::exponentFollowsNumber(countText(text)); }

CountCheck checkCount(std::string_view text) {
  const text::Sjis count = countText(text);
  const double value = text::readNumber(count);
  if (count.find('.') != text::Sjis::npos || value < 0 || value != std::floor(value) ||
      text::exponentFollowsNumber(count) || holdsCellBreak(text)) {
    return CountCheck::NotPositiveInteger;
  }
  if (count.size() > maxCountBytes || value > maxCount) return CountCheck::OutOfRange;
  return CountCheck::Accepted;
}

}  // namespace morvane::quadrix
