/*
 * Tests ComputePairedReport on small hand-made lists. It covers the refusals (fewer than four
 * pairs, a group with a single repeated value), the summary rows and histograms, and the stop at t
 * = 0 when every difference is equal. It also covers the normality class chosen from the
 * differences with the advice that follows it, and the stop requested by the cancel callback.
 */
#include "parvia/paired_report.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace morvane::parvia {
namespace {

using stats::TestLabel;

TEST(PairedReport, RefusesFewerThanFourPairsAndGroupsOfOneValue) {
  const PairedReport few = ComputePairedReport(std::vector<double>{1, 2, 3}, std::vector<double>{2, 3, 5});
  // Three pairs stop at TooFewPairs, though n is still set to 3.
  EXPECT_EQ(few.stop, PairedStop::TooFewPairs);
  EXPECT_EQ(few.n, 3.0);

  struct Case {
    std::vector<double> a, b;
  };
  // In each case one group repeats a single value, which must stop at ZeroVariance.
  const Case cases[] = {
      {{5, 5, 5, 5}, {1, 2, 3, 4}},
      {{1, 2, 3, 4}, {7, 7, 7, 7}},
      {std::vector<double>(6, 0.1), {1, 2, 3, 4, 5, 6}},  // a plain mean would leave a variance of 1e-34
  };
  for (const Case& c : cases) EXPECT_EQ(ComputePairedReport(c.a, c.b).stop, PairedStop::ZeroVariance);
}

TEST(PairedReport, FillsTheThreeRowsAndTheHistograms) {
  const std::vector<double> a = {0.1, 2, 3, 4, 5};
  const std::vector<double> b = {0.3, 2, 5, 3, 9};
  const PairedReport r = ComputePairedReport(a, b);
  ASSERT_EQ(r.stop, PairedStop::None);
  // The differences are rounded to four decimals, so 0.3 - 0.1 comes out exactly 0.2.
  EXPECT_EQ(r.differences, (std::vector<double>{0.2, 0, 2, -1, 4}));
  EXPECT_EQ(r.rows[kRowA].n, 5.0);
  EXPECT_EQ(r.rows[kRowB].max, 9.0);
  EXPECT_EQ(r.rows[kRowDifference].min, -1.0);
  EXPECT_EQ(r.rows[kRowDifference].max, 4.0);
  // The mean of 0.2, 0, 2, -1 and 4 is 5.2 / 5 = 1.04.
  EXPECT_DOUBLE_EQ(r.rows[kRowDifference].mean, 1.04);
  // The common range spans both groups: minimum 0.1 from A, maximum 9 from B.
  EXPECT_EQ(r.commonRange.min, 0.1);
  EXPECT_EQ(r.commonRange.max, 9.0);
  EXPECT_EQ(r.differenceRange.min, -1.0);
  EXPECT_EQ(r.differenceRange.max, 4.0);
  EXPECT_EQ(r.histogramDifference.counts[0], 1.0);  // -1
  EXPECT_EQ(r.histogramDifference.counts[9], 1.0);  // 4
  // With five differences, yTop is 5, n rounded up to a multiple of 5.
  EXPECT_EQ(r.histogramDifference.yTop, 5.0);
  EXPECT_EQ(r.pairedT.df, 4.0);
  // The zero difference counts in the t test but not in the signed-rank test.
  EXPECT_EQ(r.pairedT.n, 5.0);
  EXPECT_EQ(r.signedRank.count, 4.0);
  // The non-zero differences 0.2, -1, 2 and 4 have absolute ranks 1, 2, 3 and 4. The only negative
  // one, -1, has rank 2, so T = 2, and four differences are Untestable.
  EXPECT_EQ(r.signedRank.T, 2.0);
  EXPECT_EQ(r.signedRank.label, TestLabel::Untestable);
  EXPECT_EQ(r.signedRankAdvice.lines[0], "標本数が少ないため、検定不能です。");
}

TEST(PairedReport, StopsAtTZeroWhenEveryPairIsEqual) {
  const std::vector<double> a = {-3, -1, -2, -4};
  const PairedReport r = ComputePairedReport(a, a);
  EXPECT_EQ(r.stop, PairedStop::ZeroT);
  // Identical lists give t = 0, which is reported as NotSignificant with p = 1.
  EXPECT_EQ(r.pairedT.t, 0.0);
  EXPECT_EQ(r.pairedT.label, TestLabel::NotSignificant);
  EXPECT_EQ(r.pairedT.p, 1.0);
  // Every difference 0: the range becomes 0 to the larger group maximum (-1
  // here), and all fall into the first class.
  EXPECT_EQ(r.differenceRange.min, 0.0);
  EXPECT_EQ(r.differenceRange.max, -1.0);
  EXPECT_EQ(r.histogramDifference.counts[0], 4.0);
  // With no spread in the differences, g1 and b2 are reported as 0.
  EXPECT_EQ(r.normality.g1, 0.0);
  EXPECT_EQ(r.normality.b2, 0.0);
  EXPECT_EQ(r.signedRank.count, 0.0);
  EXPECT_EQ(r.signedRank.label, TestLabel::Untestable);
}

TEST(PairedReport, PutsEqualDifferencesIntoOneClassAndStopsAtTZero) {
  struct Case {
    std::vector<double> a, b;
    double difference;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6}, {1.1, 2.1, 3.1, 4.1, 5.1, 6.1}, 0.1},  // B - A rounds to exactly 0.1 each
      {{0, 0.5, 0.25, 1}, {-0.3, 0.2, -0.05, 0.7}, -0.3},
      {{0, -1, -2, -3}, {0, -1, -2, -3}, 0.0},  // all zero; larger maximum 0: a range of no width
  };
  // Every difference equals c.difference, so all n fall into class 0. yTop rounds n up to a
  // multiple of 5: n = 6 gives 10, and n = 4 gives 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difference);
    const PairedReport r = ComputePairedReport(c.a, c.b);
    EXPECT_EQ(r.stop, PairedStop::ZeroT);
    EXPECT_EQ(r.differenceRange.min, c.difference);
    EXPECT_EQ(r.differenceRange.max, c.difference);
    EXPECT_EQ(r.histogramDifference.counts[0], r.n);
    EXPECT_EQ(r.histogramDifference.yTop, std::ceil(r.n / 5.0) * 5.0);
    EXPECT_NEAR(r.rows[kRowDifference].mean, c.difference, 1e-15);
    // The sd must be below 1e-15, and the kurtosis z must stay finite even though s2 is 0.
    EXPECT_LT(r.rows[kRowDifference].sd, 1e-15);
    EXPECT_EQ(r.pairedT.t, 0.0);
    EXPECT_EQ(r.pairedT.p, 1.0);
    EXPECT_EQ(r.normality.s2, 0.0);
    EXPECT_TRUE(std::isfinite(r.normality.zKurt));
  }
}

TEST(PairedReport, ChoosesTheAdviceByTheNormalityOfTheDifferences) {
  // Differences 1, 1.1, 0.9, 1.2, 0.8, 1.05, 0.95, 1.15: symmetric, t large.
  const std::vector<double> a = {10, 20, 30, 40, 50, 60, 70, 80};
  const std::vector<double> b = {11, 21.1, 30.9, 41.2, 50.8, 61.05, 70.95, 81.15};
  const PairedReport r = ComputePairedReport(a, b);
  ASSERT_EQ(r.stop, PairedStop::None);
  // Small symmetric differences with a large t give class 1, P001 and blue paired-t advice.
  EXPECT_EQ(r.normalityClass, 1);
  EXPECT_EQ(r.pairedT.label, TestLabel::P001);
  EXPECT_EQ(r.pairedTAdvice.lines[0], "0.1%の有意水準で有意差が観察されました。");
  EXPECT_EQ(r.pairedTAdvice.colour, AdviceColour::Blue);
  EXPECT_EQ(r.signedRank.T, 0.0);
  // All eight differences are positive, so no rank has the negative sign and T = 0.
  EXPECT_EQ(r.signedRank.label, TestLabel::P01);  // m = 8, T = 0
  EXPECT_EQ(r.signedRankAdvice.lines[0], "１％の有意水準で有意差が観察されました。");

  // One far outlier among small differences: skewed, class 3, red advice.
  std::vector<double> sa, sb;
  // Thirty pairs whose differences repeat 0, 0.1 and 0.2, then the last one is set to 50.
  for (int i = 0; i < 30; ++i) {
    sa.push_back(i);
    sb.push_back(i + (i % 3) * 0.1);
  }
  sb[29] = 29 + 50;
  const PairedReport skewed = ComputePairedReport(sa, sb);
  EXPECT_NE(skewed.normality.skewLabel, TestLabel::NotSignificant);
  EXPECT_EQ(skewed.normalityClass, 3);
  EXPECT_EQ(skewed.normalityAdvice.colour, AdviceColour::Red);
  // Class 3 paired-t advice carries a third line.
  EXPECT_EQ(skewed.pairedTAdvice.lines[2], "この検定は適用できません。");
}

TEST(PairedReport, StopsWhenTheCancelCheckSaysSo) {
  std::vector<double> a, b;
  for (int i = 0; i < 10000; ++i) {
    a.push_back(i);
    b.push_back(i + (i % 7) * 0.1);
  }
  // The same 10000 pairs stop at Cancelled when the callback returns true and run to None when it
  // returns false.
  EXPECT_EQ(ComputePairedReport(a, b, [] { return true; }).stop, PairedStop::Cancelled);
  EXPECT_EQ(ComputePairedReport(a, b, [] { return false; }).stop, PairedStop::None);
}

}  // namespace
}  // namespace morvane::parvia
