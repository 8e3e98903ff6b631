#include "stats/normal_cdf.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/gamma_series.hpp"
#include "stats/probability.hpp"

namespace morvane::stats {
namespace {

TEST(NormalCdf, MatchesPublishedValues) {
  EXPECT_EQ(NormalCdf(0.0), 0.5);
  EXPECT_NEAR(NormalCdf(1.96), 0.97500210, 5e-9);
  EXPECT_NEAR(NormalCdf(3.0), 0.99865010, 5e-9);
}

TEST(NormalCdf, TwoSidedTailIsFiniteAndNearZeroBeyondTheSeriesRange) {
  // The plain series leaves the range of a double at |z| about 37.8.
  for (const double z : {8.0, 20.0, 37.0, 37.5, 37.8, 38.7, 60.0, 245.0, 1e4}) {
    const double p = 2.0 * (1.0 - NormalCdf(z));
    EXPECT_TRUE(std::isfinite(p)) << z;
    EXPECT_NEAR(p, 0.0, 1e-12) << z;
    EXPECT_GE(ClampProbability(p), 0.0);
  }
}

TEST(ClampProbability, LimitsToTheUnitInterval) {
  EXPECT_EQ(ClampProbability(-1e-14), 0.0);
  EXPECT_EQ(ClampProbability(1.0000001), 1.0);
  EXPECT_EQ(ClampProbability(0.25), 0.25);
  EXPECT_FALSE(std::signbit(ClampProbability(-0.0)));
}

TEST(GammaSeries, OverflowsToInfinityPastItsRange) {
  EXPECT_TRUE(std::isfinite(GammaSeries(1.0, 1.5, 700.0).value));
  EXPECT_TRUE(std::isinf(GammaSeries(1.0, 1.5, 720.0).value));
}

TEST(GammaSeriesScaled, AgreesWithTheSeriesAndWithTheClosedForm) {
  // Within the plain series' range.
  for (const double x : {0.5, 10.0, 200.0, 700.0}) {
    const double plain = GammaSeries(1.0, 1.5, x).value * std::exp(-x);
    EXPECT_NEAR(GammaSeriesScaled(1.0, 1.5, x) / plain, 1.0, 1e-9) << x;
  }
  // e^-x 1F1(1; 3/2; x) = Gamma(3/2) erf(sqrt x) / sqrt x  (A&S 13.6.19),
  // on both sides of the switch to the asymptotic expansion.
  for (const double x : {750.0, 1999.0, 2001.0, 1e5}) {
    const double closed = std::tgamma(1.5) * std::erf(std::sqrt(x)) / std::sqrt(x);
    EXPECT_NEAR(GammaSeriesScaled(1.0, 1.5, x) / closed, 1.0, 1e-10) << x;
  }
  // a != 1, where the expansion has a second term:
  // 1F1(2; 3; x) = 2 (e^x (x - 1) + 1) / x^2.
  for (const double x : {30.0, 1500.0, 3000.0}) {
    const double closed = 2.0 * ((x - 1.0) + std::exp(-x)) / (x * x);
    EXPECT_NEAR(GammaSeriesScaled(2.0, 3.0, x) / closed, 1.0, 1e-10) << x;
  }
}

}  // namespace
}  // namespace morvane::stats
