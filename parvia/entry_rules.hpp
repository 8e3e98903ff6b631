#pragma once
// The counts and rows that Parvia's keyboard entry works with, read from
// the data list and the values alone. Plain C++.

#include <span>
#include <vector>

#include "twosample/data_set.hpp"
#include "twosample/entry_value_rules.hpp"

namespace morvane::parvia {

using text::Sjis;
using twosample::Group;

// The rows a new value of the group comes after: all rows for A; for B all
// rows but a last one whose B cell is still empty, so that a B value
// completes a row that waits for it.
int RowsBeforeNewValue(const std::vector<Sjis>& rows, Group group);

// The group's values from element 1 up to the first empty one, at most
// 40,000: in group mode the next value goes right after them.
int LeadingValues(const std::vector<Sjis>& values);

// The first row (from 1) whose cell of the group is empty, or the number of
// rows when none is.
int FirstEmptyCellRow(std::span<const Sjis> rows, Group group);

// The list's top row (index from 0) while typing into the group: the row
// before the first one that still lacks the group's value.
int EntryTopRow(std::span<const Sjis> rows, Group group);

// The rows after a value of group mode took element `at`: the list keeps
// every row it has and grows only when the value lies past its end.
int RowsAfterGroupEntry(int listRows, int at);

}  // namespace morvane::parvia
