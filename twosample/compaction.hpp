#pragma once
// Packs each group's non-empty cells of the data list, in row order, into
// the values from element 1 on, sets the counts and rebuilds the list so
// that row i shows the i-th value of each group.

#include "twosample/data_set.hpp"
#include "ui/controls.hpp"

namespace morvane::twosample {

enum class Staging { Without, With };

// The list must hold at least one row.
void Compaction(ui::ListBox& list, DataSet& data, Staging staging = Staging::Without);

// The rows 1 to `rows` built from the values: the whole list at once.
void RebuildList(ui::ListBox& list, const DataSet& data, int rows);

}  // namespace morvane::twosample
