#pragma once

#include <span>

#include "stats/cancel_check.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

// The Wilcoxon signed-rank test of the differences of paired samples.
struct SignedRankResult {
  double count = 0.0;                           // m, the number of non-zero differences
  double rPlus = 0.0;                           // sum of the ranks of the positive differences
  double rMinus = 0.0;                          // sum of the ranks of the negative differences
  double T = 0.0;                               // the smaller of the two (R+ when they are equal)
  bool approximate = false;                     // m > 20: normal approximation, z and p apply
  double z = 0.0;                               // 0 when not approximate
  TestLabel label = TestLabel::NotSignificant;  // "(検定不能)" for m < 6
  double p = 1.0;                               // two-sided, in [0, 1]; 1 when not approximate
  bool cancelled = false;                       // the ranking was stopped; the rest is not filled
};

// The test of the differences d (see signed_rank_test.cpp).
SignedRankResult SignedRankTest(std::span<const double> differences, const CancelCheck& cancel = {});

}  // namespace morvane::stats
