#pragma once
// The limits of one value of a group: at most 10 bytes, a value of at most
// 999,999,999 and at most 4 bytes after the last ".". Entry, paste and open
// test the same limits, each with its own messages and order.

#include <optional>

#include "twosample/data_set.hpp"
#include "twosample/value_limits.hpp"
#include "ui/controls.hpp"

namespace morvane::twosample {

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
