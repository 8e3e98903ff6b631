// WelchTTest(a, b): Welch's t test of the equality of two means without
// assuming equal variances: |t|, df, label and two-sided p.
//
// Method: t = |meanA - meanB| / sqrt(varA/nA + varB/nB); the degrees of
// freedom by Welch-Satterthwaite (Welch, Biometrika 34, 1947),
//   w = (varA/nA) / (varA/nA + varB/nB),
//   df = floor(1 / (w^2 / (nA - 1) + (1 - w)^2 / (nB - 1))),
// rounded down to a whole number, not to the nearest: floor() depends on the
// rounding of the quotient, so the order written is kept.  p and the label as
// every t test (t_test.cpp).
//
// Edges: equal means give t = 0 and p = 1.  Both samples need n >= 2 and a
// variance > 0.  The series of the p-value asks the CancelCheck.
#include "stats/welch_t_test.hpp"

#include <cmath>

namespace morvane::stats {

TStatistic WelchTStatistic(const SampleSummary& a, const SampleSummary& b) {
  TStatistic s;
  const double w = (a.var / a.n) / (a.var / a.n + b.var / b.n);
  s.df = std::floor(1.0 / (w * w / (a.n - 1.0) + (1.0 - w) * (1.0 - w) / (b.n - 1.0)));
  s.t = std::fabs(a.mean - b.mean) / std::sqrt(a.var / a.n + b.var / b.n);
  return s;
}

TTestResult WelchTTest(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel) {
  const TStatistic s = WelchTStatistic(a, b);
  const BetaArguments arguments[] = {TwoSidedTArguments(s)};
  double p[1] = {};
  const bool complete = RegularizedBetas(arguments, p, cancel);
  return TTestFrom(s, p[0], !complete);
}

}  // namespace morvane::stats
