// FTest(a, b): the F test of the equality of two variances: F, its degrees of
// freedom, its label and its two-sided p-value.
//
// Method: F = larger variance / smaller, numerator df = n - 1 of the larger;
// equal variances put b's on top.  The upper tail of F(dfNum, dfDen) beyond F
// is I_x(dfDen/2, dfNum/2) with x = dfDen / (dfDen + dfNum F) (Abramowitz &
// Stegun 26.6.2); the two-sided p is twice it, shown as min(2P, 2 - 2P): F >= 1
// only says which variance is larger, and for F near 1 with dfNum > dfDen
// twice the upper tail exceeds 1.
// Label: F against FQuantile at the one-sided levels 0.0005, 0.005 and 0.025,
// highest first, passing on equality.  It comes from these approximate
// critical values, not from p, so the two can disagree near a level.
//
// Edges: a variance of 0 divides by zero (F infinite, x = 0, p = 0); callers
// refuse such samples first.  The series of I_x asks the CancelCheck.
#include "stats/f_test.hpp"

#include <algorithm>

#include "stats/incomplete_beta.hpp"
#include "stats/probability.hpp"
#include "stats/quantiles.hpp"

namespace morvane::stats {

FTestResult FTest(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel) {
  FTestResult r;
  if (a.var > b.var) {
    r.F = a.var / b.var;
    r.dfNum = a.n - 1.0;
    r.dfDen = b.n - 1.0;
  } else {
    r.F = b.var / a.var;
    r.dfNum = b.n - 1.0;
    r.dfDen = a.n - 1.0;
  }
  r.label = LabelByCriticalValues(r.F, [&](double alpha) { return FQuantile(alpha, r.dfNum, r.dfDen); });

  const BetaArguments upperTail[] = {{r.dfDen / (r.dfDen + r.dfNum * r.F), r.dfDen / 2.0, r.dfNum / 2.0}};
  double p[1] = {};
  r.cancelled = !RegularizedBetas(upperTail, p, cancel);
  const double twiceUpper = 2.0 * p[0];
  r.p = r.cancelled ? p[0] : ClampProbability(std::min(twiceUpper, 2.0 - twiceUpper));
  return r;
}

}  // namespace morvane::stats
