/*
 * Checks the critical-value approximations (normal quantile, t quantile by a Cornish-Fisher
 * expansion, and F quantile) and the exact double values of the single-precision constants they
 * are called with.
 */
#include "stats/quantiles.hpp"

#include <gtest/gtest.h>

#include "stats/constants.hpp"

namespace morvane::stats {
namespace {

TEST(Constants, AreSinglePrecisionValuesWidenedExactly) {
  // These differ from the decimals 0.0005, 0.005 and 0.025 in the trailing digits, which is why
  // the cases below pass the constants rather than literals.
  EXPECT_EQ(kAlpha0005, 0.0005000000237487257);
  EXPECT_EQ(kAlpha005, 0.004999999888241291);
  EXPECT_EQ(kAlpha025, 0.02500000037252903);
  EXPECT_EQ(kSeriesTolerance, 9.999999717180685e-10);
  EXPECT_EQ(kRankZ05, 1.9605900049209595);
  EXPECT_EQ(kRankZ01, 2.575269937515259);
  EXPECT_EQ(kRankZ001, 3.2889699935913086);
}

TEST(NormalQuantile, ApproximatesTheThreeLevelsAndMirrorsAboveOneHalf) {
  EXPECT_NEAR(NormalQuantile(kAlpha0005), 3.2889678, 5e-8);
  EXPECT_NEAR(NormalQuantile(kAlpha005), 2.5752655, 5e-8);
  EXPECT_NEAR(NormalQuantile(kAlpha025), 1.9605946, 5e-8);
  // The quantile is of the upper tail: a small alpha gives a positive value, and an alpha above
  // one half gives the negative of its mirror.
  EXPECT_EQ(NormalQuantile(0.5), 0.0);
  EXPECT_DOUBLE_EQ(NormalQuantile(0.975), -NormalQuantile(0.025));
}

TEST(TQuantile, FollowsTheCornishFisherExpansion) {
  struct Case {
    double alpha, df, expected;
  };
  const Case cases[] = {
      {kAlpha025, 10.0, 2.228841},
      {kAlpha025, 3.0, 3.160857},
      {kAlpha0005, 3.0, 11.388757},
  };
  for (const Case& c : cases) EXPECT_NEAR(TQuantile(c.alpha, c.df), c.expected, 1e-6) << c.alpha << ", " << c.df;
  EXPECT_DOUBLE_EQ(TQuantile(0.975, 10.0), -TQuantile(0.025, 10.0));
}

TEST(FQuantile, UsesExactFormsForSmallDegreesAndPaulsonOtherwise) {
  struct Case {
    double alpha, df1, df2, expected, tolerance;
  };
  const Case cases[] = {
      {kAlpha025, 5.0, 10.0, 4.25217, 1e-5},   // Paulson
      {kAlpha025, 3.0, 3.0, 17.81286, 1e-5},   // Paulson
      {kAlpha0005, 3.0, 3.0, 2.85e4, 100.0},   // Paulson, far above the exact 1.3e3
      {kAlpha025, 2.0, 10.0, 5.4564, 1e-4},    // df1 = 2
      {kAlpha025, 10.0, 2.0, 39.39797, 1e-5},  // df2 = 2
  };
  for (const Case& c : cases)
    EXPECT_NEAR(FQuantile(c.alpha, c.df1, c.df2), c.expected, c.tolerance) << c.df1 << ", " << c.df2;

  const double t = TQuantile(kAlpha025 / 2.0, 10.0);
  // With one numerator degree of freedom, F equals the square of t at alpha / 2. With one
  // denominator degree it equals the reciprocal square of t at (1 - alpha) / 2. Both hold to the
  // bit.
  EXPECT_EQ(FQuantile(kAlpha025, 1.0, 10.0), t * t);
  const double t1 = TQuantile((1.0 - kAlpha025) / 2.0, 10.0);
  EXPECT_EQ(FQuantile(kAlpha025, 10.0, 1.0), 1.0 / (t1 * t1));
}

}  // namespace
}  // namespace morvane::stats
