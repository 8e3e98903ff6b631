#pragma once

#include "stats/incomplete_beta.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

// A t statistic, taken as its absolute value, and its degrees of freedom.
struct TStatistic {
  double t = 0.0;
  double df = 0.0;
};

// The result of a t test.
struct TTestResult {
  double t = 0.0;  // |t|
  double df = 0.0;
  TestLabel label = TestLabel::NotSignificant;
  double p = 0.0;          // two-sided, in [0, 1]
  bool cancelled = false;  // the p-value series was stopped; p is NaN
};

// What every t test shares once its statistic is formed (see t_test.cpp).
BetaArguments TwoSidedTArguments(const TStatistic& s);
TestLabel TLabel(const TStatistic& s);
TTestResult TTestFrom(const TStatistic& s, double p, bool cancelled);

}  // namespace morvane::stats
