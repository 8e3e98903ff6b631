#include "stats/signed_rank_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/signed_rank_tables.hpp"

namespace morvane::stats {
namespace {

constexpr TestLabel NS = TestLabel::NotSignificant;

// 2 P(T <= t) for m differences without ties: the exact two-sided probability
// of the signed-rank statistic, by counting the subsets of ranks 1..m whose
// sum is at most t.
double ExactTwoSidedP(int m, int t) {
  std::vector<double> ways(static_cast<std::size_t>(m * (m + 1) / 2 + 1), 0.0);
  ways[0] = 1.0;
  for (int rank = 1; rank <= m; ++rank)
    for (int s = static_cast<int>(ways.size()) - 1; s >= rank; --s) ways[s] += ways[s - rank];
  double atMost = 0.0;
  for (int s = 0; s <= t; ++s) atMost += ways[s];
  return std::fmin(1.0, 2.0 * atMost / std::ldexp(1.0, m));
}

TEST(SignedRankTables, HoldTheLargestTWhoseExactProbabilityIsWithinTheLevel) {
  for (int m = 1; m <= 20; ++m) {
    SCOPED_TRACE(m);
    const auto check = [&](const SignedRankTable& table, double level) {
      const double entry = table[m];
      if (entry < 0.0) {
        EXPECT_EQ(entry, -1.0);
        EXPECT_GT(ExactTwoSidedP(m, 0), level);
        return;
      }
      EXPECT_LE(ExactTwoSidedP(m, static_cast<int>(entry)), level);
      EXPECT_GT(ExactTwoSidedP(m, static_cast<int>(entry) + 1), level);
    };
    check(SignedRankCritical05, 0.05);
    check(SignedRankCritical01, 0.01);
  }
  // Exact probabilities at a few entries, from R: 2 * psignrank(t, m).
  EXPECT_DOUBLE_EQ(ExactTwoSidedP(6, 0), 0.03125);
  EXPECT_DOUBLE_EQ(ExactTwoSidedP(10, 8), 0.048828125);
  EXPECT_NEAR(ExactTwoSidedP(20, 37), 0.009435654, 1e-9);
}

// Differences of sizes 1..m (no ties) whose negative ones have ranks summing
// to T, taken greedily from the largest rank down.
std::vector<double> WithSmallerSum(int m, int T) {
  std::vector<double> d;
  for (int rank = 1; rank <= m; ++rank) d.push_back(rank);
  int left = T;
  for (int rank = m; rank >= 1 && left > 0; --rank) {
    if (rank <= left) {
      d[rank - 1] = -rank;
      left -= rank;
    }
  }
  return d;
}

TEST(SignedRankTest, LabelsByTheTablesAtTheirBoundaries) {
  struct Case {
    int m, T;
    TestLabel label;
  };
  const Case cases[] = {
      {5, 0, TestLabel::Untestable},
      {6, 0, TestLabel::P05},
      {6, 1, NS},
      {7, 2, TestLabel::P05},
      {7, 3, NS},
      {7, 0, TestLabel::P05},  // no 1 % entry for 7
      {8, 0, TestLabel::P01},
      {8, 1, TestLabel::P05},
      {10, 3, TestLabel::P01},
      {10, 4, TestLabel::P05},
      {10, 8, TestLabel::P05},
      {10, 9, NS},
      {20, 0, TestLabel::P01},
      {20, 37, TestLabel::P01},
      {20, 38, TestLabel::P05},
      {20, 52, TestLabel::P05},
      {20, 53, NS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "m " << c.m << " T " << c.T);
    const SignedRankResult r = SignedRankTest(WithSmallerSum(c.m, c.T));
    EXPECT_EQ(r.count, c.m);
    EXPECT_EQ(r.T, c.T);
    EXPECT_EQ(r.rMinus, c.T);
    EXPECT_EQ(r.rPlus, c.m * (c.m + 1) / 2 - c.T);
    EXPECT_FALSE(r.approximate);
    EXPECT_EQ(r.label, c.label);
    EXPECT_EQ(r.z, 0.0);
    EXPECT_EQ(r.p, 1.0);
  }
}

TEST(SignedRankTest, UsesTheNormalApproximationAboveTwenty) {
  // m = 21, T = 58: z = (58 - 115.5) / sqrt(827.75) = -1.99855...
  const SignedRankResult r = SignedRankTest(WithSmallerSum(21, 58));
  EXPECT_TRUE(r.approximate);
  EXPECT_NEAR(r.z, -57.5 / std::sqrt(827.75), 1e-15);
  EXPECT_EQ(r.label, TestLabel::P05);
  EXPECT_NEAR(r.p, 0.0456554542200483, 3e-7);  // R: 2 * pnorm(-57.5 / sqrt(827.75))

  // T at the mean m(m + 1)/4: z = 0, p = 1.
  const SignedRankResult mid = SignedRankTest(WithSmallerSum(24, 150));
  EXPECT_EQ(mid.T, 150.0);
  EXPECT_EQ(mid.z, 0.0);
  EXPECT_EQ(mid.p, 1.0);
  EXPECT_EQ(mid.label, NS);
}

TEST(SignedRankTest, GivesPZeroFarBeyondTheSeriesRange) {
  // All of one sign: |z| about 37.7, 38.7 and 173.
  for (const int m : {1900, 2000, 40000}) {
    SCOPED_TRACE(m);
    std::vector<double> d;
    for (int i = 1; i <= m; ++i) d.push_back(i * 0.0001);
    const SignedRankResult r = SignedRankTest(d);
    EXPECT_EQ(r.T, 0.0);
    EXPECT_GT(std::fabs(r.z), 37.0);
    EXPECT_EQ(r.label, TestLabel::P001);
    EXPECT_EQ(r.p, 0.0);
    EXPECT_FALSE(std::signbit(r.p));
  }
}

TEST(SignedRankTest, DropsZeroDifferencesAndSharesRanksOfTies) {
  // |d| of 1, 1 and 2 rank 1.5, 1.5 and 3; the zeros take no part.
  const SignedRankResult r = SignedRankTest(std::vector<double>{0, -1, 1, 0, 2});
  EXPECT_EQ(r.count, 3.0);
  EXPECT_EQ(r.rPlus, 4.5);
  EXPECT_EQ(r.rMinus, 1.5);
  EXPECT_EQ(r.T, 1.5);
  EXPECT_EQ(r.label, TestLabel::Untestable);

  // 1 and 1.0001 are not tied.
  const SignedRankResult apart = SignedRankTest(std::vector<double>{-1, 1.0001, 2});
  EXPECT_EQ(apart.rMinus, 1.0);
  EXPECT_EQ(apart.rPlus, 5.0);

  // Equal sums: T is R+.
  const SignedRankResult equal = SignedRankTest(std::vector<double>{-3, 1, 2});
  EXPECT_EQ(equal.T, 3.0);

  const SignedRankResult none = SignedRankTest(std::vector<double>(5, 0.0));
  EXPECT_EQ(none.count, 0.0);
  EXPECT_EQ(none.T, 0.0);
  EXPECT_EQ(none.label, TestLabel::Untestable);
}

TEST(SignedRankTest, StopsItsRankingWhenCancelled) {
  std::vector<double> d;
  for (int i = 1; i <= 20000; ++i) d.push_back(i % 3 == 0 ? -i * 0.001 : i * 0.001);
  EXPECT_TRUE(SignedRankTest(d, [] { return true; }).cancelled);
  EXPECT_FALSE(SignedRankTest(d, [] { return false; }).cancelled);
}

}  // namespace
}  // namespace morvane::stats
