#pragma once
// How the suite writes numbers: with a picture of digit positions
// ("#####", "#########.###", "##.########") or in the plain number form.

#include <string>
#include <string_view>

namespace morvane::text {

// The value right-aligned in the picture's width and rounded to the
// picture's decimals (correct decimal rounding of the double's exact value).
// A value below 1 in size has a "0" before the point; a negative value has
// "-" right before its first digit; a value wider than the picture is
// written whole, the field growing to the left. A value that is not finite
// fills the picture with "*", since no calculation may show a number there.
std::string formatPicture(double value, std::string_view picture);

// A blank in place of the sign of a non-negative number ("-" for a negative
// one), the digits and one trailing blank: 9 gives " 9 ", -2.5 gives "-2.5 ".
std::string plainNumber(double value);

}  // namespace morvane::text
