#pragma once
// A 2x2 block of counts pasted from a spreadsheet: lines of cells separated
// by TAB, blank or comma. The first two cells of the first two rows (lines
// with a cell among their first two) are the counts a, b (row A) and c, d
// (row B); a count the block does not reach is empty. Plain C++.

#include <array>
#include <string_view>

#include "ui/text/sjis.hpp"

namespace morvane::quadrix {

using text::Sjis;

enum class PasteStatus {
  Read,
  NoData,              // empty text, or one that starts with TAB or a line end
  NotTwoColumns,       // the first line holds other than one separator
  CountOutOfRange,     // a count above 999999999 or longer than 10 bytes
  NotPositiveInteger,  // a count with decimals, or below 0
};

struct PasteBlock {
  PasteStatus status = PasteStatus::NoData;
  int separators = 0;          // in the first line
  std::size_t rows = 0;        // lines with a cell among their first two
  bool moreThanFour = false;   // more than four rows: only the first two are used
  std::array<Sjis, 4> counts;  // a, b, c, d; empty where the block has no cell
};

PasteBlock parsePasteBlock(std::string_view clipboard);

}  // namespace morvane::quadrix
