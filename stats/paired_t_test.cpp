// PairedTTest(d): Student's t test of the mean of the differences d (B - A)
// of n pairs against 0.
//
// Method: t = |mean / se| with the mean and standard error of
// SummarizeSample (se = sd / sqrt(n)), df = n - 1; the two-sided p as every t
// test's (t_test.cpp): I_x(df/2, 1/2) with x = df / (df + t^2), from
// RegularizedBetas, whose series is bounded and finished by a continued
// fraction near x = 1.
//
// Label: t strictly above TQuantile at the one-sided levels 0.025, 0.005 and
// 0.0005 (single precision) gives the 5 %, 1 % and 0.1 % level; a t equal to
// a critical value does not reach it (the tests of two independent samples
// pass on equality).  The label comes from these approximate critical
// values, not from p, so the two can disagree near a level.
//
// Edges: t = 0 when the standard error is 0 and also when every difference
// is the same: their sum over n can miss the common value by a rounding and
// leave a standard error of about 1e-17, which would make t about 1e16.
// t = 0 gives x = 1 and p = 1 without a series; a t whose square overflows
// gives x = 0 and p = 0.  Fewer than 2 differences leave df <= 0, outside the
// domain.
#include "stats/paired_t_test.hpp"

#include <cmath>

#include "stats/constants.hpp"
#include "stats/incomplete_beta.hpp"
#include "stats/probability.hpp"
#include "stats/quantiles.hpp"
#include "stats/sample_summary.hpp"
#include "stats/t_test.hpp"

namespace morvane::stats {

PairedTResult PairedTTest(std::span<const double> differences, const CancelCheck& cancel) {
  PairedTResult r;
  const SampleSummary s = SummarizeSample(differences);
  r.n = s.n;
  r.df = s.n - 1.0;
  r.meanDifference = s.mean;
  r.seDifference = s.se;
  const bool spread = s.se > 0.0 && !AllEqual(differences);
  r.t = spread ? std::fabs(s.mean / s.se) : 0.0;
  r.label = LabelAbove(r.t, TQuantile(kAlpha025, r.df), TQuantile(kAlpha005, r.df), TQuantile(kAlpha0005, r.df));

  const BetaArguments arguments[] = {TwoSidedTArguments({r.t, r.df})};
  double p[1] = {};
  r.cancelled = !RegularizedBetas(arguments, p, cancel);
  r.p = r.cancelled ? p[0] : ClampProbability(p[0]);
  return r;
}

}  // namespace morvane::stats
