#pragma once

#include "stats/contingency_table.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

struct YatesChiSquareResult {
  double statistic = 0;  // one degree of freedom
  double p = 1;          // upper tail, in [0, 1]
  TestLabel label = TestLabel::NotSignificant;
};

// The chi-square statistic of a 2x2 table with Yates' correction, its
// p-value and its verdict from the critical values (see yates_chi_square.cpp).
YatesChiSquareResult YatesChiSquare(const Table2x2& table);

// The statistic alone: (|ad - bc| - N/2)^2 N / (R1 R2 C1 C2).
double YatesChiSquareStatistic(const Table2x2& table);

// The verdict of the statistic: at least 3.841, 6.635, 10.828 in single
// precision.
TestLabel YatesChiSquareLabel(double statistic);

}  // namespace morvane::stats
