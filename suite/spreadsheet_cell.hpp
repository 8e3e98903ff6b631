#pragma once
// A text written as one cell of an export file that a spreadsheet opens:
// shown as it is, never run. Plain C++.

#include "ui/text/sjis.hpp"

namespace morvane::suite {

// Optional sign, digits with at most one decimal point, at least one digit.
bool isPlainNumber(const text::Sjis& text);

// A comma becomes a full-width comma and a line break a blank, so
// that the text cannot start a cell or a line of its own; a text that is no
// number and starts with "=", "+", "-", "@", TAB or CR, which a spreadsheet
// would run as a formula, is written after an apostrophe, which the
// spreadsheet takes as "text follows" and does not show.
text::Sjis spreadsheetSafe(const text::Sjis& text);

}  // namespace morvane::suite
