#include "suite/spreadsheet_cell.hpp"

#include <string_view>

namespace morvane::suite {

bool isPlainNumber(const text::Sjis& t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

text::Sjis spreadsheetSafe(const text::Sjis& t) {
  if (t.empty() || isPlainNumber(t)) return t;
  constexpr std::string_view formulaStarts = "=+-@\t\r\n";
  text::Sjis cell = formulaStarts.find(t.front()) != std::string_view::npos ? "'" : "";
  cell.reserve(t.size() + 2);
  // The bytes 0x2C, 0x0A and 0x0D are never the second byte of a
  // double-byte character, so they can be replaced one by one.
  for (const char c : t) {
    if (c == ',') {
      cell += "\x81\x43";
    } else if (c == '\r' || c == '\n') {
      cell += ' ';
    } else {
      cell += c;
    }
  }
  return cell;
}

}  // namespace morvane::suite
