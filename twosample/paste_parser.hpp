#pragma once
// The clipboard text that the paste commands take: a block of one or two
// columns copied from a spreadsheet, cells separated by TAB, blank or comma,
// lines ended by CR LF (or LF alone). Plain C++ over code page 932 bytes.
//
// The text is checked and cut into cells whole before anything of the data
// set changes, so that a refused or cancelled paste loses nothing.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

enum class PasteShape { OneColumn, TwoColumns };

enum class PasteOutcome {
  Ok,
  Empty,            // nothing but blanks, or an empty first cell or line
  FirstLineCells,   // the first line has the wrong number of cells
  LineCells,        // a later line has the wrong number of cells
  OutOfRange,       // a cell longer than 10 bytes or above 999,999,999
  TooManyDecimals,  // a cell with more than 4 bytes after its last "."
  Cancelled,
};

// The walks over the text: the check of every line's cells, then the pass
// that cuts the A cells (the only pass of one column), then the B cells.
enum class PastePhase { Check, ColumnA, ColumnB };

// Told the phase, the byte reached and the number of bytes; false cancels.
using PasteProgress = std::function<bool(PastePhase phase, std::size_t done, std::size_t total)>;

inline constexpr std::size_t maxPasteRows = 40000;

struct PasteCells {
  PasteOutcome outcome = PasteOutcome::Ok;
  std::size_t firstLineCells = 0;  // the cells of the first line, for FirstLineCells
  // The cells of the first 40,000 lines as cut from the text (not trimmed);
  // cellsB stays empty for one column.
  std::vector<Sjis> cellsA, cellsB;
  std::size_t lines = 0;  // all lines, also those beyond 40,000
  bool capped() const { return lines > maxPasteRows; }
};

// Leading blanks of the text and blanks at its end are not part of it. A
// two-column line holds exactly one separator, a one-column line none (an
// empty line passes there). A last line without a line break counts like
// any other. Every cell of every line is checked against the value limits,
// all A cells before the first B cell, also beyond the 40,000 lines kept.
PasteCells parsePasteText(std::string_view clipText, PasteShape shape, const PasteProgress& progress = {});

// "0", "0.0", "0.00", "0.000" and "0.0000": the spellings of zero that a
// paste keeps as values.
bool isZeroText(const Sjis& trimmedCell);
// A trimmed cell that is one of the zero texts or reads as a number other
// than 0. Words, headings, full-width digits, "-0", "00" and empty cells are
// not numbers.
bool isNumericCell(const Sjis& cell);

struct PastedRow {
  Sjis a, b;  // trimmed; one of them may be empty
};
// The row step that keeps numeric cells: a cell that is not a number is
// emptied, and a row whose two cells are then empty is dropped.
std::optional<PastedRow> keepNumericCells(const Sjis& cellA, const Sjis& cellB);

}  // namespace morvane::twosample
