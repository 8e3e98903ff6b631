#pragma once
// One row of the data list: 60 bytes of code page 932 text holding the row
// number and the two cells. The list is the visible primary store of the
// data set, so the cells are read back from the row by byte position.

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

// " " + row number right-aligned in five places + " | " + A cell (10 bytes,
// blank-padded or cut, possibly through a double-byte character) + " | " +
// B cell + 28 blanks.
Sjis DataListLine(int row, const Sjis& valueA, const Sjis& valueB);

// The A cell is bytes 9 to 20 of a row, the B cell bytes 22 to 35, trimmed.
Sjis cellA(const Sjis& line);
Sjis cellB(const Sjis& line);
// Whether the cell reads back empty, without building its text: the scans
// for a group's last value run over up to 40,000 rows on every Enter.
bool cellAEmpty(const Sjis& line);
bool cellBEmpty(const Sjis& line);

}  // namespace morvane::twosample
