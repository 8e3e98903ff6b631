/*
 * Checks the moment-based normality test: sums of powered deviations, skewness g1, kurtosis b2 and
 * their z values. It also checks the strict thresholds that turn a z into a label, and how the
 * labels of one or two samples combine into a normality class and a variance verdict.
 */
#include "stats/normality_check.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/constants.hpp"
#include "stats/sample_summary.hpp"

namespace morvane::stats {
namespace {

constexpr TestLabel NS = TestLabel::NotSignificant;
constexpr TestLabel P05 = TestLabel::P05;
constexpr TestLabel P01 = TestLabel::P01;
constexpr TestLabel P001 = TestLabel::P001;

TEST(NormalityCheck, ComputesSkewnessKurtosisAndTheirZ) {
  // Deviations -4, -3, -2, -1, 10 from the mean 5.
  const std::vector<double> values = {1, 2, 3, 4, 15};
  const NormalityResult r = NormalityCheck(values);
  EXPECT_DOUBLE_EQ(r.mean, 5.0);
  // The powered deviations sum to 16+9+4+1+100 = 130, -64-27-8-1+1000 = 900 and 256+81+16+1+10000
  // = 10354.
  EXPECT_DOUBLE_EQ(r.s2, 130.0);
  EXPECT_DOUBLE_EQ(r.s3, 900.0);
  EXPECT_DOUBLE_EQ(r.s4, 10354.0);
  EXPECT_DOUBLE_EQ(r.g1, std::sqrt(5.0) * 900.0 / std::pow(130.0, 1.5));
  EXPECT_DOUBLE_EQ(r.b2, 5.0 * 10354.0 / (130.0 * 130.0));
  // With n = 5, the factors are n + 1 = 6, n + 3 = 8 and n - 2 = 3.
  EXPECT_DOUBLE_EQ(r.zSkew, r.g1 * std::sqrt(6.0 * 8.0 / 6.0 / 3.0));
  EXPECT_DOUBLE_EQ(r.zKurt, 6.0 * std::fabs(r.b2 - 2.0) * std::sqrt(8.0 * 10.0 / 24.0 / 5.0 / 3.0 / 2.0));
  EXPECT_EQ(r.skewLabel, P05);  // z_skew 2.22
  EXPECT_EQ(r.kurtLabel, P05);  // z_kurt 2.13
}

TEST(NormalityCheck, LeavesAnEqualSampleUnskewed) {
  const std::vector<double> values = {2, 2, 2, 2};
  const NormalityResult r = NormalityCheck(values);
  // A zero s2 still yields g1 and b2 of exactly 0, and no skewness label.
  EXPECT_EQ(r.g1, 0.0);
  EXPECT_EQ(r.b2, 0.0);
  EXPECT_EQ(r.skewLabel, NS);
}

TEST(NormalityCheck, TakesTheCommonValueAsTheMeanOfEqualValues) {
  // Six 0.1 summed and divided by 6 miss 0.1 by a rounding; deviations from
  // that would give g1 = 1 and b2 = 1.
  const std::vector<double> values(6, 0.1);
  double sum = 0.0;
  for (const double x : values) sum = sum + x;
  ASSERT_NE(sum / 6.0, 0.1);
  const NormalityResult r = NormalityCheck(values);
  EXPECT_EQ(r.mean, 0.1);
  EXPECT_EQ(r.s2, 0.0);
  EXPECT_EQ(r.g1, 0.0);
  EXPECT_EQ(r.b2, 0.0);
  EXPECT_TRUE(AllEqual(values));
  EXPECT_FALSE(AllEqual(std::vector<double>{0.1, 0.1, 0.2}));
}

TEST(NormalityLabels, PassAThresholdOnlyWhenStrictlyAbove) {
  // A z equal to a threshold stays below it; only the next double up passes.
  EXPECT_EQ(LabelAbove(kNormalityZ05, kNormalityZ05, kNormalityZ01, kNormalityZ001), NS);
  EXPECT_EQ(LabelAbove(std::nextafter(kNormalityZ05, 9.0), kNormalityZ05, kNormalityZ01, kNormalityZ001), P05);
  EXPECT_EQ(LabelAbove(2.57526, kNormalityZ05, kNormalityZ01, kNormalityZ001), P01);
  EXPECT_EQ(LabelAbove(std::nextafter(kNormalityZ001, 9.0), kNormalityZ05, kNormalityZ01, kNormalityZ001), P001);
}

TEST(NormalityClass, SkewnessDecidesAndKurtosisCountsOnlyForClassOne) {
  struct Case {
    TestLabel skewA, kurtA, skewB, kurtB;
    int rule, normalityClass;
  };
  // In these cases, rule 1 means no label, rule 2 means kurtosis only, rule 3 means skewness in B
  // only, rule 4 means skewness in A only, and rule 5 means skewness in both. Rule 1 gives class
  // 1, rules 2 to 4 give class 2, and rule 5 gives class 3.
  const Case cases[] = {
      {NS, NS, NS, NS, 1, 1},   {NS, P05, NS, NS, 2, 2},   {NS, NS, NS, P001, 2, 2},   {NS, P01, P05, NS, 3, 2},
      {P01, NS, NS, P05, 4, 2}, {P05, NS, P001, NS, 5, 3}, {P05, P01, P05, P01, 5, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalityAdviceRule(c.skewA, c.kurtA, c.skewB, c.kurtB), c.rule);
    EXPECT_EQ(NormalityClass(c.skewA, c.kurtA, c.skewB, c.kurtB), c.normalityClass);
  }
}

TEST(NormalityClass, OfOneSampleIsDecidedByItsSkewnessFirst) {
  // Significant skewness gives class 3 whatever the kurtosis; kurtosis alone gives class 2.
  EXPECT_EQ(NormalityClass(NS, NS), 1);
  EXPECT_EQ(NormalityClass(NS, P001), 2);
  EXPECT_EQ(NormalityClass(P05, NS), 3);
  EXPECT_EQ(NormalityClass(P01, P05), 3);
}

TEST(VarianceVerdict, IsUnequalForAnySignificantF) {
  EXPECT_EQ(VarianceVerdict(NS), 1);
  for (const TestLabel l : {P05, P01, P001}) EXPECT_EQ(VarianceVerdict(l), 2);
}

}  // namespace
}  // namespace morvane::stats
