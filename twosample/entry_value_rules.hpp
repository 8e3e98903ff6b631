#pragma once
// The limits of one value of a group: at most 10 bytes, a value of at most
// 999,999,999 and at most 4 bytes after the last ".". Entry, paste and open
// test the same limits, each with its own messages and order.

#include <optional>

#include "twosample/data_set.hpp"
#include "ui/controls.hpp"

namespace morvane::twosample {

enum class ValueLimit { Ok, TooLong, TooLarge, TooManyDecimals };

inline constexpr std::size_t maxValueBytes = 10;
inline constexpr double maxValue = 999999999.0;
inline constexpr std::size_t maxDecimals = 4;

bool exceedsLength(const Sjis& value);
bool exceedsSize(const Sjis& value);  // its numeric value is above 999,999,999
bool exceedsDecimals(const Sjis& value);
// The first limit the value breaks, in the order length, size, decimals.
ValueLimit checkValueLimits(const Sjis& value);

// Text whose numeric value is 0 ("abc", "0.00", "-0", full-width digits) is
// stored as "0".
Sjis zeroNormalized(const Sjis& value);

// A value with a separator of the data file or the clipboard inside it
// (comma, TAB, line break) cannot be stored: it would come back as two
// fields.
bool holdsSeparator(const Sjis& value);

enum class Group { A, B };

// The number of the last list row whose cell of the group is not empty, or
// none (the caller keeps its count then).
std::optional<int> LastFilledRow(const ui::ListBox& list, Group group);

}  // namespace morvane::twosample
