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

#include "suite/spreadsheet_cell.hpp"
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

// Every text of the export is written by the suite's spreadsheet cell rule.
using suite::isPlainNumber;
using suite::spreadsheetSafe;

}  // namespace morvane::twosample
