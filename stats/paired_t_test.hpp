#pragma once

#include <span>

#include "stats/cancel_check.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

// The paired t test on the differences of n pairs.
struct PairedTResult {
  double n = 0.0;
  double df = 0.0;  // n - 1
  double meanDifference = 0.0;
  double seDifference = 0.0;  // standard error of the mean difference
  double t = 0.0;             // |mean / se|; 0 when every difference is equal
  TestLabel label = TestLabel::NotSignificant;
  double p = 1.0;          // two-sided, in [0, 1]; 1 when t is 0
  bool cancelled = false;  // the p-value series was stopped; p is NaN
};

// The test of the mean difference against 0 (see paired_t_test.cpp); for at
// least 2 differences.
PairedTResult PairedTTest(std::span<const double> differences, const CancelCheck& cancel = {});

}  // namespace morvane::stats
