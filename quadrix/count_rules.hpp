#pragma once
// The rules a count of the table must keep: no ".", not negative, at most
// 10 bytes, a value of at most 999999999 (its leading number; text that does
// not start with one counts as 0). Plain C++, so that the file and paste
// readers and their fuzz targets use it without Qt.

#include <string_view>

namespace morvane::quadrix {

enum class CountCheck { Accepted, NotPositiveInteger, OutOfRange };

inline constexpr double maxCount = 999999999;
inline constexpr std::size_t maxCountBytes = 10;

// The value of a count's text as a box, the file or a paste holds it. The
// check, the calculation, the print and the save all read a count here, so
// that a text is never checked as one number and counted as another: line
// breaks and TABs are blanks, blanks (also full-width ones) around the
// number are no part of it.
double countValue(std::string_view text);

// Whether the count's number goes on with an exponent ("1e5"), which the
// reader does not take: the box would show one number and count another.
bool writtenWithExponent(std::string_view text);

// The check of a count, in the order the messages are given: a "." or a
// value that is negative, not whole or written with an exponent first, or a
// text holding a comma, TAB or line break (a box would show it as one number
// and count the part before it; the file writes a comma as two bytes), then
// the length of the trimmed text and the upper limit.
CountCheck checkCount(std::string_view text);

}  // namespace morvane::quadrix
