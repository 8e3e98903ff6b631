#pragma once
// Brings the data list in line with the values after a change of few rows,
// so that one value typed into a list of 40,000 rows touches one row and
// not the whole list.

#include "twosample/data_set.hpp"
#include "ui/controls.hpp"

namespace morvane::twosample {

// The list shows rows 1 to `rows` (at most 40,001) built from the values,
// as a whole rebuild would, for a list whose rows already show the values
// except row `changedRow` (from 1; 0 for none): that row is rewritten and
// missing rows are added at the end. Only a list that must become shorter
// is rebuilt whole.
void ShowRows(ui::ListBox& list, const DataSet& data, int rows, int changedRow);

}  // namespace morvane::twosample
