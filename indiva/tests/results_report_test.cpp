/*
 * Checks ComputeResults, which turns two groups of values into a ResultsReport holding statistics,
 * histograms, F, Student, Welch and rank-sum results, labels and advice, or a Refusal. The tests
 * trace the order of the work: the group sizes are checked first, then statistics are formed and
 * zero variance is refused, then the histograms are built and equal means are refused. Past those
 * checks come the tests, the p-value edge cases, and the switch from rank-sum tables to the normal
 * approximation. Expected numbers are traced from the inputs or taken from R.
 */
#include "indiva/results_report.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace morvane::indiva {
namespace {

constexpr TestLabel NS = TestLabel::NotSignificant;

// Builds n values counting up by one from first; for example Consecutive(0.5, 3) gives 0.5, 1.5,
// 2.5.
std::vector<double> Consecutive(double first, int n) {
  std::vector<double> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), first);
  return v;
}

TEST(ComputeResults, RefusesGroupsOfFewerThanFourValues) {
  const ResultsReport r = ComputeResults(std::vector<double>{1, 2, 3}, std::vector<double>{1, 2, 3, 4});
  EXPECT_EQ(r.refusal, Refusal::TooFewValues);
  // The size refusal comes before any statistics: nA is filled in as 3, but meanB stays 0 even
  // though B has four values.
  EXPECT_EQ(r.nA, 3.0);
  EXPECT_EQ(r.meanB, 0.0);
  // A group of three is refused in either position, here as group B.
  EXPECT_EQ(ComputeResults(Consecutive(1, 4), Consecutive(1, 3)).refusal, Refusal::TooFewValues);
}

TEST(ComputeResults, RefusesAGroupWhoseValuesAreAllEqual) {
  // Six values of 0.1 have a computed variance of about 2e-34, not 0.
  const std::vector<double> tenths(6, 0.1);
  const ResultsReport r = ComputeResults(tenths, Consecutive(1, 4));
  EXPECT_EQ(r.refusal, Refusal::ZeroVariance);
  // The zero-variance check allows for rounding, so a variance slightly above 0 is still refused.
  EXPECT_GT(r.varA, 0.0);
  EXPECT_EQ(r.meanB, 2.5);  // the statistics were formed before the refusal
  EXPECT_EQ(ComputeResults(Consecutive(1, 4), std::vector<double>(4, 5.0)).refusal, Refusal::ZeroVariance);
}

TEST(ComputeResults, RefusesEqualMeansAfterTheHistograms) {
  // Both means are 3, so the test is refused only after the range and histograms have been formed.
  const ResultsReport r = ComputeResults(std::vector<double>{1, 2, 3, 6}, std::vector<double>{2, 3, 3, 4});
  EXPECT_EQ(r.refusal, Refusal::EqualMeans);
  EXPECT_EQ(r.meanA, 3.0);
  EXPECT_EQ(r.rangeMin, 1.0);
  EXPECT_EQ(r.rangeMax, 6.0);
  // With a range of 1 to 6, the value 1 falls in the first of ten bins and 6 in the last.
  EXPECT_EQ(r.histogramA.counts[0] + r.histogramA.counts[9], 2.0);
  EXPECT_EQ(r.histogramB.yTop, 5.0);
}

TEST(ComputeResults, GivesPOneForMeansEqualButForRounding) {
  // 0.1 + 0.2 + 0.3 + 0.4 and 0.4 + 0.3 + 0.2 + 0.1 differ in the last bit:
  // t is about 3e-16 and the beta series would never end.
  const ResultsReport r =
      ComputeResults(std::vector<double>{0.1, 0.2, 0.3, 0.4}, std::vector<double>{0.4, 0.3, 0.2, 0.1});
  ASSERT_EQ(r.refusal, Refusal::None);
  EXPECT_GT(r.tStudent, 0.0);
  EXPECT_LT(r.tStudent, 1e-14);
  // A t this close to 0 is reported as p = 1 rather than run through the beta series.
  EXPECT_EQ(r.pStudent, 1.0);
  EXPECT_EQ(r.pWelch, 1.0);
}

TEST(ComputeResults, PutsGroupBOnTopOfEqualVariancesAndShowsATwoSidedP) {
  // Variances 4/3 in both groups; twice the upper tail of F(9, 3) at 1 is
  // above 1, the two-sided p is 2 minus it.
  const ResultsReport r =
      ComputeResults(std::vector<double>{0, 0, 2, 2}, std::vector<double>{7, 3, 6, 4, 6, 4, 5, 5, 5, 5});
  // Both variances are 4/3: A has squared deviations 1+1+1+1 = 4 over 3, and B has 4+4+1+1+1+1 =
  // 12 over 9, so F = 1.
  EXPECT_EQ(r.F, 1.0);
  // dfNum 9 is B's size minus one, which shows that B is placed on top when the variances are
  // equal.
  EXPECT_EQ(r.dfNum, 9.0);
  EXPECT_EQ(r.dfDen, 3.0);
  EXPECT_LE(r.pF, 1.0);
  EXPECT_NEAR(r.pF, 0.872579899302264, 3e-7);  // R: var.test
}

TEST(ComputeResults, DecidesSmallRankSumsByTheTables) {
  struct Case {
    const char* name;
    std::vector<double> a, b;
    double rankSumR;
    TestLabel label;
  };
  // Each R is traced from the ranks: 1+2+3+4 = 10, and 5+6+7+8 = 26. With ties, the ranks are
  // averaged to 2.5 and 6.5, so A gets 3×2.5+6.5 = 14. In the last case R is B's 6+7+8+9 = 30, the
  // smaller group's sum.
  const Case cases[] = {
      {"A below B", {1, 2, 3, 4}, {5, 6, 7, 8}, 10, TestLabel::P05},
      {"A above B: R is A's, its mirror counts", {5, 6, 7, 8}, {1, 2, 3, 4}, 26, TestLabel::P05},
      {"ties across the groups", {1, 1, 1, 2}, {1, 2, 2, 2}, 14, NS},
      {"the smaller group is B", {1, 2, 3, 4, 5}, {6, 7, 8, 9}, 30, TestLabel::P05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultsReport r = ComputeResults(c.a, c.b);
    ASSERT_EQ(r.refusal, Refusal::None);
    EXPECT_FALSE(r.rankApproximate);
    EXPECT_EQ(r.rankSumR, c.rankSumR);
    EXPECT_EQ(r.labelRank, c.label);
    // In the table cases zRank and pRank keep their defaults of 0 and 1.
    EXPECT_EQ(r.zRank, 0.0);
    EXPECT_EQ(r.pRank, 1.0);
  }
}

TEST(ComputeResults, SwitchesToTheNormalApproximationAboveTwentyValues) {
  EXPECT_FALSE(ComputeResults(Consecutive(0, 20), Consecutive(0.5, 20)).rankApproximate);
  // One group of 21 values is enough to switch to the normal approximation; two groups of 20 are
  // not.
  EXPECT_TRUE(ComputeResults(Consecutive(0, 20), Consecutive(0.5, 21)).rankApproximate);

  const ResultsReport r = ComputeResults(Consecutive(1, 21), Consecutive(100, 21));
  // Group A takes ranks 1 to 21, which sum to 231.
  EXPECT_EQ(r.rankSumR, 231.0);
  EXPECT_NEAR(r.zRank, -5.5468, 5e-5);
  EXPECT_EQ(r.labelRank, TestLabel::P001);
  EXPECT_NEAR(r.pRank, 2.9088e-08, 5e-13);
}

TEST(ComputeResults, GivesPZeroForSeparationBeyondTheSeriesRange) {
  // |z| about 38.7: past the range in which the normal-tail series is finite.
  const ResultsReport r = ComputeResults(Consecutive(0, 1000), Consecutive(5000, 1000));
  ASSERT_EQ(r.refusal, Refusal::None);
  EXPECT_NEAR(r.zRank, -38.72, 0.01);
  EXPECT_EQ(r.labelRank, TestLabel::P001);
  EXPECT_GE(r.pRank, 0.0);
  EXPECT_LT(r.pRank, 1e-12);
  // The Student p under this separation comes out as exactly 0.
  EXPECT_EQ(r.pStudent, 0.0);
}

TEST(ComputeResults, TruncatesTheWelchDegreesOfFreedom) {
  // Equal sizes and variances: nA + nB - 2, or one lower by rounding.
  const ResultsReport equal = ComputeResults(std::vector<double>{0, 0, 2, 2}, std::vector<double>{5, 5, 7, 7});
  // With equal sizes and variances, the Satterthwaite formula gives 6 in exact arithmetic, so
  // truncation may land on 5.
  EXPECT_GE(equal.dfWelch, 5.0);
  EXPECT_LE(equal.dfWelch, 6.0);
  // Satterthwaite 6.96..., shown as 6.
  const ResultsReport r =
      ComputeResults(std::vector<double>{1, 2, 3, 4, 5}, std::vector<double>{0, 10, 20, 30, 40, 50});
  EXPECT_EQ(r.dfWelch, std::floor(r.dfWelch));
  // The Student df is 5 + 6 − 2 = 9. Welch's df only has to be a whole number.
  EXPECT_EQ(r.dfStudent, 9.0);
}

TEST(ComputeResults, ChoosesTheAdviceOfEachSection) {
  const ResultsReport r = ComputeResults(std::vector<double>{12.1, 14.3, 11.8, 13.5, 15.2, 12.9, 14.0},
                                         std::vector<double>{15.4, 16.2, 14.8, 17.1, 16.5, 15.9, 18.0, 16.7});
  ASSERT_EQ(r.refusal, Refusal::None);
  EXPECT_EQ(r.normalityClass, 1);
  EXPECT_EQ(r.varianceVerdict, 1);
  EXPECT_EQ(r.labelF, NS);
  EXPECT_EQ(r.labelStudent, TestLabel::P001);
  EXPECT_EQ(r.labelRank, TestLabel::P01);
  EXPECT_EQ(r.normalityAdvice.colour, AdviceColour::Blue);
  EXPECT_EQ(r.varianceAdvice.lines[0], "等分散です。");
  EXPECT_EQ(r.studentAdvice.lines[0], "0.1%の有意水準で有意差が観察されました。");
  EXPECT_EQ(r.welchAdvice.colour, AdviceColour::Red);
  EXPECT_EQ(r.rankSumAdvice.lines[0], "１％の有意水準で有意差が観察されました。");
}

TEST(ComputeResults, StaysFiniteForLargeGroupsWithTies) {
  std::vector<double> a, b;
  for (int i = 0; i < 40000; ++i) {
    // The products modulo 1000 give many repeated values, so the rank sums carry large tie groups.
    a.push_back((i * 7919 % 1000) / 10.0);
    b.push_back((i * 6007 % 1000) / 10.0 + 0.5);
  }
  const ResultsReport r = ComputeResults(a, b);
  ASSERT_EQ(r.refusal, Refusal::None);
  for (const double p : {r.pF, r.pStudent, r.pWelch, r.pRank}) {
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_GE(p, 0.0);
    EXPECT_LE(p, 1.0);
  }
  // Every one of the 40000 values has to land in one of the ten bins.
  EXPECT_EQ(r.histogramA.counts[0] + r.histogramA.counts[1] + r.histogramA.counts[2] + r.histogramA.counts[3] +
                r.histogramA.counts[4] + r.histogramA.counts[5] + r.histogramA.counts[6] + r.histogramA.counts[7] +
                r.histogramA.counts[8] + r.histogramA.counts[9],
            40000.0);
}

}  // namespace
}  // namespace morvane::indiva
