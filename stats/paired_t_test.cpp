// PairedTTest(d): Student's t test of the mean of the differences d (B - A)
// of n pairs against 0.
//
// Method: t = |mean / se| with the mean and standard error of Describe
// (se = sd / sqrt(n)), df = n - 1; the two-sided p is I_x(df/2, 1/2) with
// x = df / (df + t^2) (A&S 26.7.1), from RegularizedBeta, whose series is
// bounded and finished by a continued fraction near x = 1.
//
// Label: t strictly above TQuantile at the one-sided levels 0.025, 0.005 and
// 0.0005 (single precision) gives the 5 %, 1 % and 0.1 % level; a t equal to
// a critical value does not reach it.  The label comes from these
// approximate critical values, not from p, so the two can disagree near a
// level.
//
// Edges: a standard error of 0 (every difference the same, which Describe
// gives exactly) makes t = 0, and t = 0 gives x = 1 and p = 1 without a
// series.  A t so large that t^2 overflows gives x = 0 and p = 0.  Fewer than
// 2 differences leave df <= 0, outside the domain.
#include "stats/paired_t_test.hpp"

#include <cmath>

#include "stats/constants.hpp"
#include "stats/descriptive_statistics.hpp"
#include "stats/incomplete_beta.hpp"
#include "stats/probability.hpp"
#include "stats/quantiles.hpp"

namespace morvane::stats {

PairedTResult PairedTTest(std::span<const double> differences) {
  PairedTResult r;
  const SampleStatistics s = Describe(differences);
  r.n = s.n;
  r.df = s.n - 1.0;
  r.meanDifference = s.mean;
  r.seDifference = s.se;
  r.t = s.se > 0.0 ? std::fabs(s.mean / s.se) : 0.0;
  r.label = LabelAbove(r.t, TQuantile(kAlpha025, r.df), TQuantile(kAlpha005, r.df), TQuantile(kAlpha0005, r.df));
  r.p = ClampProbability(RegularizedBeta(r.df / (r.df + r.t * r.t), r.df / 2.0, 0.5));
  return r;
}

}  // namespace morvane::stats
