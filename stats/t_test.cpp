// What every t test shares once it has its statistic |t| and its degrees of
// freedom df:
// TwoSidedTArguments: the incomplete beta whose value is the two-sided p,
//   P(|T| >= t) = I_x(df/2, 1/2) with x = df / (df + t^2) (Abramowitz &
//   Stegun 26.7.1); t = 0 gives x = 1 and p = 1.
// TLabel: t against TQuantile at the one-sided levels 0.0005, 0.005 and
//   0.025, highest first, passing on equality.  It comes from these
//   approximate critical values, not from p, so the two can disagree near a
//   level.
// TTestFrom: the result, p limited to [0, 1] (a cancelled p stays NaN).
#include "stats/t_test.hpp"

#include "stats/probability.hpp"
#include "stats/quantiles.hpp"

namespace morvane::stats {

BetaArguments TwoSidedTArguments(const TStatistic& s) { return {s.df / (s.df + s.t * s.t), s.df / 2.0, 0.5}; }

TestLabel TLabel(const TStatistic& s) {
  return LabelByCriticalValues(s.t, [&](double alpha) { return TQuantile(alpha, s.df); });
}

TTestResult TTestFrom(const TStatistic& s, double p, bool cancelled) {
  return {s.t, s.df, TLabel(s), cancelled ? p : ClampProbability(p), cancelled};
}

}  // namespace morvane::stats
