#pragma once

#include "stats/cancel_check.hpp"
#include "stats/sample_summary.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

// The F test of the variances of two independent samples.
struct FTestResult {
  double F = 0.0;      // larger variance over smaller, so F >= 1
  double dfNum = 0.0;  // degrees of freedom of the variance on top
  double dfDen = 0.0;
  TestLabel label = TestLabel::NotSignificant;
  double p = 0.0;          // two-sided, in [0, 1]
  bool cancelled = false;  // the p-value series was stopped; p is NaN
};

// See f_test.cpp.  Both samples with n >= 2 and a variance > 0.
FTestResult FTest(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel = {});

}  // namespace morvane::stats
