// RankSumTest(a, b): the Wilcoxon rank-sum test (Mann-Whitney) of two
// independent samples: the rank sum of the smaller sample, its label and,
// for larger samples, its normal approximation and two-sided p.
//
// Method: mid-ranks of both samples together, a's values first (MidRanks);
// R is the rank sum of the smaller sample, a's when the sizes are equal.
//   - The other sample at most 20 values: R or its mirror nSmall (N + 1) - R,
//     the smaller of the two, against RankSumCritical05 and RankSumCritical01
//     (a 0 cell: no critical value).  No 0.1 % level; z = 0 and p = 1.
//   - Above 20 values: z = (R - nSmall (N + 1) / 2) / sqrt(nA nB (N + 1) / 12)
//     without continuity or tie correction (Hollander & Wolfe, Nonparametric
//     Statistical Methods, 2nd ed., 4.1); |z| against 1.96059, 2.57527 and
//     3.28897 (single precision), passing on equality.
//   p = 2 (1 - Phi(|z|)) in both cases, limited to [0, 1].
// Sums are formed left to right over a's ranks and then b's.
//
// Edges: sizes outside the tables (below 2 or above 25) find no critical
// value.  |z| beyond the range of the normal series is handled by NormalCdf.
// The ranking asks the CancelCheck.
#include "stats/rank_sum_test.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/constants.hpp"
#include "stats/mid_ranks.hpp"
#include "stats/normal_cdf.hpp"
#include "stats/probability.hpp"
#include "stats/rank_sum_tables.hpp"
#include "stats/rounding.hpp"

namespace morvane::stats {
namespace {

constexpr double kLargestTabledSize = 20.0;

double TableCell(const RankSumTable& table, double s, double l) {
  const double i = RoundHalfAwayFromZero(s);
  const double j = RoundHalfAwayFromZero(l);
  if (!(i >= 0.0 && i < 26.0 && j >= 0.0 && j < 26.0)) return 0.0;
  return table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// N is the size of both samples together.
TestLabel LabelByTables(double rankSum, double nSmall, double nOther, double N) {
  const double w05 = TableCell(RankSumCritical05, nSmall, nOther);
  const double w01 = TableCell(RankSumCritical01, nSmall, nOther);
  const double mirror = nSmall * (N + 1.0) - rankSum;
  const double rStar = mirror < rankSum ? mirror : rankSum;
  TestLabel label = TestLabel::NotSignificant;
  if (w05 != 0.0 && rStar <= w05) label = TestLabel::P05;
  if (w01 != 0.0 && rStar <= w01) label = TestLabel::P01;
  return label;
}

}  // namespace

RankSumResult RankSumTest(std::span<const double> a, std::span<const double> b, const CancelCheck& cancel) {
  RankSumResult r;
  const MidRanksResult ranked = MidRanks(a, b, cancel);
  if (ranked.cancelled) return {.cancelled = true};
  const std::vector<double>& ranks = ranked.ranks;
  double rankSumA = 0.0;
  double rankSumB = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) rankSumA = rankSumA + ranks[i];
  for (std::size_t i = a.size(); i < ranks.size(); ++i) rankSumB = rankSumB + ranks[i];

  const double nA = static_cast<double>(a.size());
  const double nB = static_cast<double>(b.size());
  if (nA > nB) {
    r.rankSum = rankSumB;
    r.nSmall = nB;
  } else {
    r.rankSum = rankSumA;
    r.nSmall = nA;
  }
  r.nOther = nA + nB - r.nSmall;
  const double N = nA + nB;
  r.approximate = r.nOther > kLargestTabledSize;
  if (r.approximate) {
    r.z = (r.rankSum - r.nSmall * (N + 1.0) / 2.0) / std::sqrt(nA * nB * (N + 1.0) / 12.0);
    r.label = LabelAtLeast(std::fabs(r.z), kRankZ05, kRankZ01, kRankZ001);
  } else {
    r.label = LabelByTables(r.rankSum, r.nSmall, r.nOther, N);
  }
  r.p = ClampProbability(2.0 * (1.0 - NormalCdf(std::fabs(r.z))));
  return r;
}

}  // namespace morvane::stats
