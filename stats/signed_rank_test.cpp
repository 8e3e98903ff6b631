// SignedRankTest(d): the Wilcoxon signed-rank test of paired differences
// (Wilcoxon, Biometrics Bulletin 1, 1945; Hollander & Wolfe, Nonparametric
// Statistical Methods, 2nd ed., ch. 3).
//
// Method: zero differences are dropped (the list order of the others kept);
// the m absolute values left are ranked by MidRanks (ties within
// kTieTolerance of the first value of a group share their mid-rank); R+ and
// R- are the rank sums of the positive and negative differences, summed in
// list order, and T = R- when R- < R+, else R+.
//
// Decision:
//   m < 6: "(検定不能)", no table is read.
//   6 <= m <= 20: T at most SignedRankCritical05[m] gives the 5 % level, then
//     T at most SignedRankCritical01[m] the 1 % level (equality reaches the
//     level, -1 gives no decision); no 0.1 % level.
//   m > 20: z = (T - m(m + 1)/4) / sqrt(m(m + 1)(2m + 1)/24), without
//     continuity or tie correction; |z| at least 1.96059, 2.57527, 3.28897
//     (single precision) gives the 5 %, 1 %, 0.1 % level, and
//     p = 2 (1 - Phi(|z|)) by NormalTwoSidedP, finite for every z (0 from
//     |z| of about 37.4 on, where the series of Phi would overflow).
//
// Cancel: the ranking asks the CancelCheck (MidRanks); the other passes are
// single loops over the differences.
//
// Edges: no non-zero difference gives m = 0, T = 0 and "(検定不能)".
#include "stats/signed_rank_test.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/constants.hpp"
#include "stats/mid_ranks.hpp"
#include "stats/normal_cdf.hpp"
#include "stats/signed_rank_tables.hpp"

namespace morvane::stats {
namespace {

constexpr double kSmallestTestable = 6.0;
constexpr double kLargestTabled = 20.0;

TestLabel LabelByTables(double T, double m) {
  if (m < kSmallestTestable) return TestLabel::Untestable;
  const auto index = static_cast<std::size_t>(m);
  TestLabel label = TestLabel::NotSignificant;
  if (SignedRankCritical05[index] >= 0.0 && T <= SignedRankCritical05[index]) label = TestLabel::P05;
  if (SignedRankCritical01[index] >= 0.0 && T <= SignedRankCritical01[index]) label = TestLabel::P01;
  return label;
}

}  // namespace

SignedRankResult SignedRankTest(std::span<const double> differences, const CancelCheck& cancel) {
  // The absolute values of the non-zero differences, in list order; their
  // signs are read again from `differences`, skipping the zeros in the same
  // way, rather than kept in a second copy.
  std::vector<double> absolute;
  absolute.reserve(differences.size());
  for (const double d : differences)
    if (d != 0.0) absolute.push_back(std::fabs(d));
  const MidRanksResult ranked = MidRanks(absolute, cancel);
  if (ranked.cancelled) return {.cancelled = true};
  const std::vector<double>& ranks = ranked.ranks;

  SignedRankResult r;
  r.count = static_cast<double>(absolute.size());
  std::size_t j = 0;
  for (const double d : differences) {
    if (d == 0.0) continue;
    if (d > 0.0) r.rPlus = r.rPlus + ranks[j];
    if (d < 0.0) r.rMinus = r.rMinus + ranks[j];
    ++j;
  }
  r.T = r.rMinus < r.rPlus ? r.rMinus : r.rPlus;

  const double m = r.count;
  r.approximate = m > kLargestTabled;
  if (!r.approximate) {
    r.label = LabelByTables(r.T, m);
    return r;
  }
  r.z = (r.T - m * (m + 1.0) / 4.0) / std::sqrt(m * (m + 1.0) * (2.0 * m + 1.0) / 24.0);
  r.label = LabelAtLeast(std::fabs(r.z), kRankZ05, kRankZ01, kRankZ001);
  r.p = NormalTwoSidedP(r.z);
  return r;
}

}  // namespace morvane::stats
