#include "stats/paired_t_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/constants.hpp"
#include "stats/quantiles.hpp"

namespace morvane::stats {
namespace {

TEST(PairedTTest, AgreesWithR) {
  struct Case {
    std::vector<double> d;
    double t, p;  // R: t.test(d)
    TestLabel label;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, 4.2426406871192848, 0.0132355995636827, TestLabel::P05},
      {{0.5, -0.25, 1.5, 2, 0.75, -0.5, 1.25}, 2.1737065119284158, 0.0726894087045696, TestLabel::NotSignificant},
      // Negative mean: t is |mean / se|.
      {{-1, -2, -3, -4, -5}, 4.2426406871192848, 0.0132355995636827, TestLabel::P05},
  };
  for (const Case& c : cases) {
    const PairedTResult r = PairedTTest(c.d);
    EXPECT_EQ(r.df, static_cast<double>(c.d.size()) - 1.0);
    EXPECT_NEAR(r.t, c.t, 1e-12);
    EXPECT_NEAR(r.p, c.p, 3e-7);
    EXPECT_EQ(r.label, c.label);
  }
}

TEST(PairedTTest, LabelsByTheCriticalValuesStrictly) {
  // t = 4.2426 with df 4: above the 5 % value (about 2.78), below the 1 %
  // value (about 4.60), whatever p says.
  const PairedTResult r = PairedTTest(std::vector<double>{1, 2, 3, 4, 5});
  ASSERT_GT(r.t, TQuantile(kAlpha025, 4.0));
  ASSERT_LT(r.t, TQuantile(kAlpha005, 4.0));
  EXPECT_EQ(r.label, TestLabel::P05);
  EXPECT_EQ(LabelAbove(TQuantile(kAlpha025, 4.0), TQuantile(kAlpha025, 4.0), TQuantile(kAlpha005, 4.0),
                       TQuantile(kAlpha0005, 4.0)),
            TestLabel::NotSignificant);
}

TEST(PairedTTest, GivesTZeroAndPOneForEqualDifferences) {
  // Equal differences whose plain mean misses them by a rounding would give a
  // standard error of about 1e-17 and t about 1e16.
  for (const double d : {0.1, -0.3, 0.0}) {
    const PairedTResult r = PairedTTest(std::vector<double>(7, d));
    EXPECT_LT(r.seDifference, 1e-15);
    EXPECT_EQ(r.t, 0.0);
    EXPECT_EQ(r.p, 1.0);
    EXPECT_EQ(r.label, TestLabel::NotSignificant);
  }
}

TEST(PairedTTest, KeepsPFiniteAndInTheUnitIntervalAtBothEnds) {
  // A huge t: p is 0, not NaN.
  std::vector<double> tight;
  for (int i = 0; i < 40; ++i) tight.push_back(i % 2 == 0 ? 1000.0 : 1000.0001);
  const PairedTResult huge = PairedTTest(tight);
  EXPECT_GT(huge.t, 1e6);
  EXPECT_GE(huge.p, 0.0);
  EXPECT_LT(huge.p, 1e-200);
  EXPECT_EQ(huge.label, TestLabel::P001);

  // t close to 0 with 40,000 differences: the series meets its bound and the
  // continued fraction finishes it.
  std::vector<double> balanced;
  for (int i = 0; i < 40000; ++i) balanced.push_back(i % 2 == 0 ? 1.0 : -1.0);
  balanced[0] = 1.0001;
  const PairedTResult small = PairedTTest(balanced);
  EXPECT_GT(small.t, 0.0);
  EXPECT_LT(small.t, 1e-3);
  EXPECT_GT(small.p, 0.999);
  EXPECT_LE(small.p, 1.0);
}

TEST(PairedTTest, StopsItsSeriesWhenCancelled) {
  // t close to 0 with many differences: a series of many terms, asked often.
  std::vector<double> balanced;
  for (int i = 0; i < 40000; ++i) balanced.push_back(i % 2 == 0 ? 1.0 : -1.0);
  balanced[0] = 301.0;  // t about 1: a series of about a million terms
  const PairedTResult r = PairedTTest(balanced, [] { return true; });
  EXPECT_TRUE(r.cancelled);
  EXPECT_FALSE(PairedTTest(balanced).cancelled);
}

}  // namespace
}  // namespace morvane::stats
