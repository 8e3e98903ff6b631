/*
 * Builds the 60-byte rows of the data list and reads the two cells back out of them by fixed byte
 * position, so that the list itself holds the data. The empty tests scan the same byte ranges as
 * cellA and cellB without building a trimmed text.
 */
#include "twosample/data_list_line.hpp"

#include <string_view>

#include "ui/text/number_format.hpp"

namespace morvane::twosample {

Sjis DataListLine(int row, const Sjis& valueA, const Sjis& valueB) {
  Sjis line;
  line.reserve(60);
  line += ' ';
  line += text::formatPicture(row, "#####");
  line += " | ";
  line += text::fitBytes(text::trim(valueA), 10);
  line += " | ";
  line += text::fitBytes(text::trim(valueB), 10);
  // Pads the row to 60 bytes: 1 + 5 + 3 + 10 + 3 + 10 + 28.
  line += std::string(28, ' ');
  return line;
}

// Bytes 9 to 20 hold the A cell (bytes 10 to 19) with the blank on each side, and bytes 22 to 35
// hold the B cell with blanks around it; trimming drops these blanks and the padding.
Sjis cellA(const Sjis& line) { return text::trim(text::midBytes(line, 9, 12)); }
Sjis cellB(const Sjis& line) { return text::trim(text::midBytes(line, 22, 14)); }

namespace {

// The bytes from the 1-based position start, as midBytes cuts them.
std::string_view slice(const Sjis& line, std::size_t start, std::size_t n) {
  // A start past the end gives an empty view, and substr stops at the line's end when fewer than n
  // bytes remain.
  if (start > line.size()) return {};
  return std::string_view(line).substr(start - 1, n);
}

// Blanks only, ASCII or full-width (0x81 0x40): what trims to nothing.
bool blankOnly(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == ' ') {
      ++i;
    } else if (bytes[i] == '\x81' && i + 1 < bytes.size() && bytes[i + 1] == '\x40') {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool cellAEmpty(const Sjis& line) { return blankOnly(slice(line, 9, 12)); }
bool cellBEmpty(const Sjis& line) { return blankOnly(slice(line, 22, 14)); }

}  // namespace morvane::twosample
