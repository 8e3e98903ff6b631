#pragma once

#include <span>

#include "stats/cancel_check.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

// The Wilcoxon rank-sum test of two independent samples.
struct RankSumResult {
  double nSmall = 0.0;       // size of the group whose rank sum is tested
  double nOther = 0.0;       // size of the other group
  double rankSum = 0.0;      // rank sum of the smaller group (a's when equal)
  bool approximate = false;  // nOther > 20: normal approximation, p meaningful
  double z = 0.0;            // 0 when decided by the tables
  TestLabel label = TestLabel::NotSignificant;
  double p = 0.0;          // two-sided; 1 when decided by the tables
  bool cancelled = false;  // the ranking was stopped; nothing else is filled
};

// See rank_sum_test.cpp.  Both samples with at least 4 values.
RankSumResult RankSumTest(std::span<const double> a, std::span<const double> b, const CancelCheck& cancel = {});

}  // namespace morvane::stats
