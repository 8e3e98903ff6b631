#include "twosample/data_list_line.hpp"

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
  line += std::string(28, ' ');
  return line;
}

Sjis cellA(const Sjis& line) { return text::trim(text::midBytes(line, 9, 12)); }
Sjis cellB(const Sjis& line) { return text::trim(text::midBytes(line, 22, 14)); }

}  // namespace morvane::twosample
