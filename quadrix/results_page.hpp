#pragma once
// The printed results page (A4 landscape, 0.1 mm units): the table with its
// totals and ratios, the test worked out again from the counts, the verdict,
// the remark and the description of the data.

#include "stats/contingency_table.hpp"
#include "ui/print_device.hpp"

namespace morvane::quadrix {

using text::Sjis;

struct ResultsPage {
  stats::Table2x2 counts;
  // The column totals as the calculation has just shown them.
  double columnTotalAlpha = 0, columnTotalBeta = 0;
  Sjis title, groupNameA, groupNameB, factorNameAlpha, factorNameBeta, remark;
  Sjis baseName;
  Sjis pTextChiSquare;
};

void DrawResultsPage(ui::PrintDevice& printer, const ResultsPage& page);

}  // namespace morvane::quadrix
