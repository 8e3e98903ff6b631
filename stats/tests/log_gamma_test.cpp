/*
 * Pins the library's ln Gamma approximation: exactly zero at 1, the approximation's own values,
 * and a bound of 4e-7 against std::lgamma.
 */
#include "stats/log_gamma.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace morvane::stats {
namespace {

TEST(LogGamma, IsExactlyZeroAtOneAndRoundingZeroAtTwo) {
  EXPECT_EQ(LogGamma(1.0), 0.0);
  EXPECT_NEAR(LogGamma(2.0), 0.0, 1e-15);
}

TEST(LogGamma, FollowsTheEightCoefficientPolynomial) {
  struct Case {
    double x, expected, tolerance;
  };
  // Values of this approximation; the exact ln Gamma(1.5) is -0.1207822376...
  const Case cases[] = {
      {0.5, 0.57236502, 5e-9},
      {1.5, -0.12078215812377262, 0.0},
      {10.0, 12.8018275, 5e-8},
  };
  for (const Case& c : cases) EXPECT_NEAR(LogGamma(c.x), c.expected, c.tolerance) << "x = " << c.x;
}

TEST(LogGamma, StaysWithinItsPolynomialErrorOfTheExactFunction) {
  // x rises from 0.25 by a factor of 1.7 at each step, giving 17 points below 2000.
  for (double x = 0.25; x < 2000.0; x *= 1.7) EXPECT_NEAR(LogGamma(x), std::lgamma(x), 4e-7) << "x = " << x;
}

}  // namespace
}  // namespace morvane::stats
