// The block is read line by line, whatever ends its lines (CR LF, LF or CR):
// each line, without blanks at its ends, is split at every separator, and
// its first two cells are its row. Lines without a cell among them are no
// rows. Every cell of the first two rows is checked by the count rules (the
// sign included), so no cell reaches the table that the keyboard would
// refuse. A block of one row fills row A only, and one without a row fills
// nothing: the calculation tells what is missing, as for any table typed in
// part.

#include "quadrix/paste_block.hpp"

#include <vector>

#include "quadrix/count_rules.hpp"

namespace morvane::quadrix {

namespace {

bool isSeparator(char c) { return c == '\t' || c == ' ' || c == ','; }

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

// The first two cells of a line; a cell of a line with one cell only is the
// left one.
std::array<Sjis, 2> rowOf(std::string_view line) {
  std::array<Sjis, 2> row;
  std::size_t cell = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size() && cell < 2; ++i) {
    if (i == line.size() || isSeparator(line[i])) {
      row[cell++] = text::trim(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return row;
}

// A cell whose value is 0 (text that does not start with a number among
// them) stands as "0", as the calculation reads it.
Sjis countText(const Sjis& cell) {
  if (!cell.empty() && countValue(cell) == 0) return "0";
  return cell;
}

}  // namespace

PasteBlock parsePasteBlock(std::string_view clipboard) {
  PasteBlock block;
  const Sjis trimmed = text::trim(clipboard);
  if (trimmed.empty() || trimmed.front() == '\t' || trimmed.front() == '\r' || trimmed.front() == '\n') return block;

  std::vector<std::array<Sjis, 2>> rows;
  bool first = true;
  for (const std::string_view raw : linesOf(trimmed)) {
    const Sjis line = text::trim(raw);
    if (first) {
      for (const char c : line) block.separators += isSeparator(c) ? 1 : 0;
      if (block.separators != 1) {
        block.status = PasteStatus::NotTwoColumns;
        return block;
      }
      first = false;
    }
    const std::array<Sjis, 2> row = rowOf(line);
    if (!row[0].empty() || !row[1].empty()) rows.push_back(row);
  }
  block.rows = rows.size();
  block.moreThanFour = rows.size() > 4;
  for (std::size_t r = 0; r < 2 && r < rows.size(); ++r) {
    for (std::size_t c = 0; c < 2; ++c) {
      const Sjis& cell = rows[r][c];
      switch (checkCount(cell)) {
        case CountCheck::Accepted:
          break;
        case CountCheck::OutOfRange:
          block.status = PasteStatus::CountOutOfRange;
          return block;
        case CountCheck::NotPositiveInteger:
          block.status = PasteStatus::NotPositiveInteger;
          return block;
      }
      block.counts[r * 2 + c] = countText(cell);
    }
  }
  block.status = PasteStatus::Read;
  return block;
}

}  // namespace morvane::quadrix
