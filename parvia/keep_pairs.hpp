#pragma once
// Turns the data list into its pairs: the values, the counts and the list
// then describe the same m pairs, renumbered from 1, which is what the
// calculation, the export and the prints read.

#include "parvia/pair_filter.hpp"
#include "twosample/data_set.hpp"
#include "ui/controls.hpp"

namespace morvane::parvia {

// Replaces the list's rows by the pairs found among them (PairsOfRows).
void KeepPairs(ui::ListBox& list, twosample::DataSet& data, Pairs pairs);

}  // namespace morvane::parvia
