// StudentTTest(a, b): Student's t test of the equality of two means, the
// variances taken as equal: |t|, df, label and two-sided p.
//
// Method: df = nA + nB - 2,
//   t = |meanA - meanB| / sqrt((1/nA + 1/nB) ((nA - 1) varA + (nB - 1) varB) / df),
// formed in the order written, as t is printed to the last digit; p and the
// label as every t test (t_test.cpp).
//
// Edges: equal means give t = 0 and p = 1 (callers that refuse equal means
// test t == 0).  Both samples need n >= 2 and not both variances 0.  The
// series of the p-value asks the CancelCheck; the longest (t below 1 with
// tens of thousands of df) run to a few million terms.
#include "stats/student_t_test.hpp"

#include <cmath>

namespace morvane::stats {

TStatistic StudentTStatistic(const SampleSummary& a, const SampleSummary& b) {
  TStatistic s;
  s.df = a.n + b.n - 2.0;
  s.t = std::fabs(a.mean - b.mean) /
        std::sqrt((1.0 / a.n + 1.0 / b.n) * ((a.n - 1.0) * a.var + (b.n - 1.0) * b.var) / s.df);
  return s;
}

TTestResult StudentTTest(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel) {
  const TStatistic s = StudentTStatistic(a, b);
  const BetaArguments arguments[] = {TwoSidedTArguments(s)};
  double p[1] = {};
  const bool complete = RegularizedBetas(arguments, p, cancel);
  return TTestFrom(s, p[0], !complete);
}

}  // namespace morvane::stats
