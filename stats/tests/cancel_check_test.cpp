// The long loops stop when their cancel check asks, say so, and ask it only
// every few thousand passes.
#include "stats/cancel_check.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stats/gamma_series.hpp"
#include "stats/incomplete_beta.hpp"
#include "stats/independent_t_tests.hpp"
#include "stats/mid_ranks.hpp"
#include "stats/normality_check.hpp"
#include "stats/rank_sum_test.hpp"

namespace morvane::stats {
namespace {

// Builds n values in [0, 99.9] on a 0.1 grid that repeat every 1000 indices, so the 40000-value
// samples below hold many ties for the ranking passes.
std::vector<double> Values(int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back((i * 7919 % 1000) / 10.0);
  return v;
}

// Each routine run with a check; true when it reports a cancel.
struct Routine {
  std::string name;
  std::function<bool(const CancelCheck&)> cancelled;
};

std::vector<Routine> Routines() {
  // Static, so each 40000-value sample is built once and the capture-free lambdas can still read
  // it; shifted holds the same sequence as values.
  static const std::vector<double> values = Values(40000);
  static const std::vector<double> shifted = Values(40000);
  return {
      {"IncompleteBetaSeries",
       [](const CancelCheck& c) {
         return IncompleteBetaSeries(1e4, 1.0, 1e4, 0.99999, kSeriesTermLimit, c).cancelled;
       }},
      {"GammaSeries", [](const CancelCheck& c) { return GammaSeries(1.0, 1e6, 1e6, c).cancelled; }},  // 6,000 terms
      {"RegularizedBetas",
       [](const CancelCheck& c) {
         const BetaArguments arguments[] = {{0.99999, 5e4, 0.5}};
         double p[1];
         // RegularizedBetas returns whether it ran to completion, so its negation reports the
         // cancel.
         return !RegularizedBetas(arguments, p, c);
       }},
      {"MidRanks", [](const CancelCheck& c) { return MidRanks(values, shifted, c).cancelled; }},
      {"NormalityCheck", [](const CancelCheck& c) { return NormalityCheck(values, c).cancelled; }},
      {"RankSumTest", [](const CancelCheck& c) { return RankSumTest(values, shifted, c).cancelled; }},
  };
}

TEST(CancelCheck, StopsEveryLongLoopThatItAsks) {
  for (const Routine& r : Routines()) {
    int asked = 0;
    // The check counts its calls and answers yes at once; an ask count of exactly 1 shows that
    // each routine stops at its first check and asks no more.
    EXPECT_TRUE(r.cancelled([&asked] { return ++asked > 0; })) << r.name;
    EXPECT_EQ(asked, 1) << r.name;
  }
}

TEST(CancelCheck, IsAskedRarelyAndChangesNothingWhenItLetsTheLoopRun) {
  const std::vector<double> values = Values(40000);
  int asked = 0;
  // Never cancels and only counts, so the loops run to their end and asked measures how often they
  // check.
  const CancelCheck never = [&asked] { return ++asked < 0; };
  const MidRanksResult ranked = MidRanks(values, never);
  EXPECT_FALSE(ranked.cancelled);
  EXPECT_EQ(ranked.ranks, MidRanks(values).ranks);
  // At most one ask per kCancelInterval elements in each of eight passes over the 40000 values,
  // plus one.
  EXPECT_LE(asked, 40000 * 8 / static_cast<int>(kCancelInterval) + 1);  // key pass, radix passes, ties

  asked = 0;
  const NormalityResult n = NormalityCheck(values, never);
  EXPECT_FALSE(n.cancelled);
  EXPECT_EQ(n.g1, NormalityCheck(values).g1);
  // Exactly one ask per kCancelInterval values in each of two passes.
  EXPECT_EQ(asked, 2 * 40000 / static_cast<int>(kCancelInterval));

  const SampleSummary a = SummarizeSample(values);
  SampleSummary b = a;
  // Only the mean moves, so t is nonzero and the p-value series of both tests actually runs.
  b.mean += 0.3;
  const IndependentTTests checked = StudentAndWelchTTests(a, b, never);
  const IndependentTTests plain = StudentAndWelchTTests(a, b);
  EXPECT_FALSE(checked.student.cancelled);
  // Exact equality: a check that lets the loop run must not change p by a single bit.
  EXPECT_EQ(checked.student.p, plain.student.p);
  EXPECT_EQ(checked.welch.p, plain.welch.p);
}

}  // namespace
}  // namespace morvane::stats
