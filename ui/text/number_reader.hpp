#pragma once
// The one reader of numbers from text in the suite, independent of the
// locale: values typed, pasted or read from files become numbers here only.

#include <string_view>

namespace morvane::text {

// Reads the number that the leading characters spell: optional leading
// blanks (ASCII blank or TAB), an optional sign, digits, at most one decimal
// point followed by digits. No exponent, radix prefix, "inf" or "nan".
// Text that does not start with a number reads as 0. The result is always
// finite: a run of digits too long for a double gives the largest double.
double readNumber(std::string_view text);

// Whether that number goes on with an exponent ("1e5", "4E-3", "1.e5"),
// which readNumber stops before: such a text reads as another number than
// it shows.
bool exponentFollowsNumber(std::string_view text);

}  // namespace morvane::text
