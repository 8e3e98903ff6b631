#pragma once

#include <span>

#include "stats/cancel_check.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

// Skewness and kurtosis of one sample with their z tests.
struct NormalityResult {
  double n = 0.0;
  double mean = 0.0;
  double s2 = 0.0, s3 = 0.0, s4 = 0.0;  // sums of 2nd, 3rd, 4th powers of deviations
  double g1 = 0.0;                      // skewness
  double b2 = 0.0;                      // kurtosis (not minus 3)
  double zSkew = 0.0;
  double zKurt = 0.0;
  TestLabel skewLabel = TestLabel::NotSignificant;
  TestLabel kurtLabel = TestLabel::NotSignificant;
  bool cancelled = false;  // stopped by the cancel check; the rest is not filled
};

// The normality check of a sample of at least 4 values (see normality_check.cpp).
NormalityResult NormalityCheck(std::span<const double> values, const CancelCheck& cancel = {});

// Which advice on normality applies to two groups, from their four labels:
// rule 1 (both symmetric and mesokurtic), 2 (both symmetric, a kurtosis
// significant), 3 (B skewed), 4 (A skewed), 5 (both skewed).
int NormalityAdviceRule(TestLabel skewA, TestLabel kurtA, TestLabel skewB, TestLabel kurtB);

// The normality class of two groups: 1 (normal), 2 (doubtful), 3 (both skewed).
int NormalityClass(TestLabel skewA, TestLabel kurtA, TestLabel skewB, TestLabel kurtB);

// The normality class of one sample: 1 (normal), 2 (symmetric, only the
// kurtosis significant), 3 (skewed), the class of two groups both like it.
int NormalityClass(TestLabel skew, TestLabel kurt);

// 2 (variances unequal) when the F test is significant at any level, else 1.
int VarianceVerdict(TestLabel labelF);

}  // namespace morvane::stats
