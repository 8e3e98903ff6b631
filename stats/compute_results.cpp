// ComputeResults(a, b): the comparison of two independent samples: the
// descriptive statistics, the histogram classes, the F test of the variances,
// Student's and Welch's t tests, the Wilcoxon rank-sum test and the normality
// check of each group, with the labels, p-values and advice of the report.
//
// Methods:
//   F = larger variance / smaller, p = 2 I_x(dfDen/2, dfNum/2) with
//     x = dfDen / (dfDen + dfNum F) (A&S 26.6.2), shown as min(p, 2 - p):
//     F >= 1 only says which variance is larger, and for F near 1 with
//     dfNum > dfDen twice the upper tail exceeds 1.
//   Student: pooled variance, df = nA + nB - 2, p = I_x(df/2, 1/2) with
//     x = df / (df + t^2) (A&S 26.7.1).
//   Welch: Welch-Satterthwaite degrees of freedom, rounded down to a whole
//     number (Welch, Biometrika 34, 1947); p as for Student's t.
//   Rank sum: mid-ranks of both groups together; the rank sum R of the
//     smaller group (A when the sizes are equal).  With the other group at
//     most 20 values, R or its mirror nSmall (N + 1) - R against the tables
//     RankSumCritical05/01 (no 0.1 % level); above 20, the normal
//     approximation z = (R - nSmall (N + 1) / 2) / sqrt(nA nB (N + 1) / 12)
//     without continuity or tie correction, p = 2 (1 - Phi(|z|)).
// Labels: F and t against FQuantile / TQuantile at the one-sided levels
// 0.0005, 0.005, 0.025, highest level first, passing on equality; |z| of the
// rank sum against 1.96059, 2.57527, 3.28897, passing on equality.  A label
// comes from these approximate critical values, not from the p-value, so the
// two can disagree near a level.
//
// Order: statistics are formed in the order written, each sum left to right
// over A's values and then B's; results are printed to the last digit, and
// floor() of the Welch df depends on the rounding of its quotient.
//
// Refusals (the report's `refusal`): fewer than 4 values in a group; a group
// whose values are all equal (not a computed variance of 0: six values of 0.1
// have a variance of 2e-34 by rounding); equal means (t = 0, which would make
// every p-value series meaningless).  Each stops at its place; what was
// computed before it stays in the report.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/constants.hpp"
#include "stats/descriptive_statistics.hpp"
#include "stats/incomplete_beta.hpp"
#include "stats/mid_ranks.hpp"
#include "stats/normal_cdf.hpp"
#include "stats/probability.hpp"
#include "stats/quantiles.hpp"
#include "stats/rank_sum_tables.hpp"
#include "stats/results_report.hpp"
#include "stats/rounding.hpp"

namespace morvane::stats {
namespace {

constexpr std::size_t kMinimumCount = 4;

// Label of a statistic against critical values taken from `critical` at the
// three one-sided levels, highest level first; equality passes.
template <typename Critical>
TestLabel LabelByCriticalValues(double statistic, Critical critical) {
  if (statistic >= critical(kAlpha0005)) return TestLabel::P001;
  if (statistic >= critical(kAlpha005)) return TestLabel::P01;
  if (statistic >= critical(kAlpha025)) return TestLabel::P05;
  return TestLabel::NotSignificant;
}

double TableCell(const RankSumTable& table, double s, double l) {
  const double i = RoundHalfAwayFromZero(s);
  const double j = RoundHalfAwayFromZero(l);
  if (!(i >= 0.0 && i < 26.0 && j >= 0.0 && j < 26.0)) return 0.0;
  return table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

}  // namespace

ResultsReport ComputeResults(std::span<const double> a, std::span<const double> b) {
  ResultsReport r;
  r.nA = static_cast<double>(a.size());
  r.nB = static_cast<double>(b.size());
  if (a.size() < kMinimumCount || b.size() < kMinimumCount) {
    r.refusal = Refusal::TooFewValues;
    return r;
  }

  const SampleStatistics ga = Describe(a);
  const SampleStatistics gb = Describe(b);
  r.meanA = ga.mean, r.varA = ga.var, r.sdA = ga.sd, r.seA = ga.se;
  r.meanB = gb.mean, r.varB = gb.var, r.sdB = gb.sd, r.seB = gb.se;
  // A variance of exactly 0 with unequal values needs deviations whose
  // squares underflow; it is refused too, as it cannot be divided by.
  if (AllEqual(a) || AllEqual(b) || r.varA == 0.0 || r.varB == 0.0) {
    r.refusal = Refusal::ZeroVariance;
    return r;
  }

  const ValueRange range = CommonRange(a, b);
  r.rangeMin = range.min;
  r.rangeMax = range.max;
  r.histogramA = HistogramClasses(a, r.rangeMin, r.rangeMax);
  r.histogramB = HistogramClasses(b, r.rangeMin, r.rangeMax);

  const double nA = r.nA;
  const double nB = r.nB;

  // F test: the larger variance on top; equal variances put B's on top.
  if (r.varA > r.varB) {
    r.F = r.varA / r.varB;
    r.dfNum = nA - 1.0;
    r.dfDen = nB - 1.0;
  } else {
    r.F = r.varB / r.varA;
    r.dfNum = nB - 1.0;
    r.dfDen = nA - 1.0;
  }

  // Student's t with the pooled variance.
  r.dfStudent = nA + nB - 2.0;
  r.tStudent = std::fabs(r.meanA - r.meanB) /
               std::sqrt((1.0 / nA + 1.0 / nB) * ((nA - 1.0) * r.varA + (nB - 1.0) * r.varB) / r.dfStudent);

  // Welch's t; its df is truncated, not rounded.
  const double w = (r.varA / nA) / (r.varA / nA + r.varB / nB);
  r.dfWelch = std::floor(1.0 / (w * w / (nA - 1.0) + (1.0 - w) * (1.0 - w) / (nB - 1.0)));
  r.tWelch = std::fabs(r.meanA - r.meanB) / std::sqrt(r.varA / nA + r.varB / nB);

  // Rank sums over both groups, A's values first.
  const std::vector<double> ranks = MidRanks(a, b);
  double rankSumA = 0.0;
  double rankSumB = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) rankSumA = rankSumA + ranks[i];
  for (std::size_t i = a.size(); i < ranks.size(); ++i) rankSumB = rankSumB + ranks[i];
  if (nA > nB) {
    r.rankSumR = rankSumB;
    r.nSmall = nB;
  } else {
    r.rankSumR = rankSumA;
    r.nSmall = nA;
  }
  r.nOther = nA + nB - r.nSmall;
  const double N = nA + nB;
  r.rankApproximate = r.nOther > 20.0;
  if (r.rankApproximate) r.zRank = (r.rankSumR - r.nSmall * (N + 1.0) / 2.0) / std::sqrt(nA * nB * (N + 1.0) / 12.0);

  r.labelF = LabelByCriticalValues(r.F, [&](double alpha) { return FQuantile(alpha, r.dfNum, r.dfDen); });
  r.labelStudent = LabelByCriticalValues(r.tStudent, [&](double alpha) { return TQuantile(alpha, r.dfStudent); });
  r.labelWelch = LabelByCriticalValues(r.tWelch, [&](double alpha) { return TQuantile(alpha, r.dfWelch); });

  // Twice the upper tail of F, and the two-sided p of each t; the three
  // series are summed side by side, as they are the bulk of the time for
  // large groups.
  const BetaArguments arguments[] = {
      {r.dfDen / (r.dfDen + r.dfNum * r.F), r.dfDen / 2.0, r.dfNum / 2.0},
      {r.dfStudent / (r.dfStudent + r.tStudent * r.tStudent), r.dfStudent / 2.0, 0.5},
      {r.dfWelch / (r.dfWelch + r.tWelch * r.tWelch), r.dfWelch / 2.0, 0.5},
  };
  double p[3] = {};
  RegularizedBetas(arguments, p);
  const double upperF = 2.0 * p[0];
  r.pF = ClampProbability(std::min(upperF, 2.0 - upperF));
  if (r.tStudent == 0.0) {
    r.refusal = Refusal::EqualMeans;
    return r;
  }
  r.pStudent = ClampProbability(p[1]);
  r.pWelch = ClampProbability(p[2]);

  if (r.rankApproximate) {
    r.labelRank = LabelAtLeast(std::fabs(r.zRank), kRankZ05, kRankZ01, kRankZ001);
  } else {
    const double w05 = TableCell(RankSumCritical05, r.nSmall, r.nOther);
    const double w01 = TableCell(RankSumCritical01, r.nSmall, r.nOther);
    const double mirror = r.nSmall * (N + 1.0) - r.rankSumR;
    const double rStar = mirror < r.rankSumR ? mirror : r.rankSumR;
    r.labelRank = TestLabel::NotSignificant;
    if (w05 != 0.0 && rStar <= w05) r.labelRank = TestLabel::P05;
    if (w01 != 0.0 && rStar <= w01) r.labelRank = TestLabel::P01;
  }
  r.pRank = ClampProbability(2.0 * (1.0 - NormalCdf(std::fabs(r.zRank))));

  r.normalityA = NormalityCheck(a);
  r.normalityB = NormalityCheck(b);
  const TestLabel skewA = r.normalityA.skewLabel, kurtA = r.normalityA.kurtLabel;
  const TestLabel skewB = r.normalityB.skewLabel, kurtB = r.normalityB.kurtLabel;
  r.normalityAdviceRule = NormalityAdviceRule(skewA, kurtA, skewB, kurtB);
  r.normalityClass = NormalityClass(skewA, kurtA, skewB, kurtB);
  r.varianceVerdict = VarianceVerdict(r.labelF);

  r.normalityAdvice = ResolveAdvice(SelectNormalityAdvice(r.normalityAdviceRule), TestLabel::NotSignificant);
  r.varianceAdvice = ResolveAdvice(SelectVarianceAdvice(r.normalityClass, r.labelF), r.labelF);
  r.studentAdvice =
      ResolveAdvice(SelectStudentAdvice(r.normalityClass, r.varianceVerdict, r.labelStudent), r.labelStudent);
  r.welchAdvice = ResolveAdvice(SelectWelchAdvice(r.normalityClass, r.varianceVerdict, r.labelWelch), r.labelWelch);
  r.rankSumAdvice = ResolveAdvice(SelectRankSumAdvice(r.labelRank), r.labelRank);
  return r;
}

}  // namespace morvane::stats
