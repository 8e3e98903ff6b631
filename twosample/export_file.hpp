#pragma once
// The export of a two-sample data set, laid out for reading in a spreadsheet:
// code page 932 text, lines ended by CR LF, no quoting. F is the filler cell
// of six blanks.
//   lines 1, 2, 5, 6: F,F,F,F,F
//   line 3: F,title
//   line 4: F,F,(test title)
//   line 7: F,  No.  ,heading A,heading B,F
//   line 7 + i: F, i ,A value i,B value i,F
// Plain C++.

#include <vector>

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

struct ExportTexts {
  Sjis title;     // trimmed
  Sjis headingA;  // the description of A, or "A group"
  Sjis headingB;
  Sjis testTitle;  // written in brackets
};

// Rows 1 to `rows` of the values (index 0 unused; an index past a group's
// values gives an empty cell).
Sjis buildExportFile(const ExportTexts& texts, const std::vector<Sjis>& valuesA, const std::vector<Sjis>& valuesB,
                     int rows);

// Optional sign, digits with at most one decimal point, at least one digit.
bool isPlainNumber(const Sjis& text);

// A text as one whole cell that a spreadsheet shows and never runs. A comma
// becomes a full-width comma and a line break a blank, so that the text
// cannot start a cell or a line of its own. Text that is not a number and
// starts with "=", "+", "-", "@", TAB or CR, which a spreadsheet would run as
// a formula, is written after an apostrophe, which the spreadsheet takes as
// "text follows" and does not show.
Sjis spreadsheetSafe(const Sjis& cell);

}  // namespace morvane::twosample
