#pragma once
// The limits of one value of a group: at most 10 bytes, a value of at most
// 999,999,999 and at most 4 bytes after the last ".". Entry, paste and open
// test the same limits, each with its own messages and order. Plain C++, so
// the file and clipboard parsers can use them without the window layer.

#include <cstddef>

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

enum class ValueLimit { Ok, TooLong, TooLarge, TooManyDecimals };

inline constexpr std::size_t maxValueBytes = 10;
inline constexpr double maxValue = 999999999.0;
inline constexpr std::size_t maxDecimals = 4;

bool exceedsLength(const Sjis& value);
// Its numeric value is above 999,999,999, or its number goes on with an
// exponent ("1e5", "4E-3"): the reader takes no exponent and stops before
// it, so such a value would be listed as one number and calculated as
// another.
bool exceedsSize(const Sjis& value);
bool exceedsDecimals(const Sjis& value);
// The first limit the value breaks, in the order length, size, decimals.
ValueLimit checkValueLimits(const Sjis& value);

}  // namespace morvane::twosample
