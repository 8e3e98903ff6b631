#include "stats/incomplete_beta.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "stats/constants.hpp"
#include "stats/log_gamma.hpp"

namespace morvane::stats {
namespace {

// I_x(p, q) by the unbounded series, written out as plainly as possible; the
// library must give the same bits wherever this ends quickly.
double PlainSeriesBeta(double x, double p, double q) {
  double a = p + q, b = 1.0, c = p + 1.0;
  double sum = 1.0, previous = 0.0, term = 1.0, k = 1.0;
  while (std::fabs(previous - sum) > kSeriesTolerance) {
    term = term * a * b / c * x / k;
    previous = sum;
    sum = sum + term;
    k = k + 1.0, a = a + 1.0, b = b + 1.0, c = c + 1.0;
  }
  double v = sum / p * std::pow(x, p) * std::pow(1.0 - x, q);
  v = v * std::exp(LogGamma(p + q) - LogGamma(p) - LogGamma(q));
  return v;
}

TEST(RegularizedBeta, GivesTheTwoSidedTProbabilityAfterFortyNineTerms) {
  const double x = 10.0 / (10.0 + 2.228 * 2.228);
  EXPECT_NEAR(RegularizedBeta(x, 5.0, 0.5), 0.0500118, 5e-8);
  const SeriesSum s = IncompleteBetaSeries(5.5, 1.0, 6.0, x);
  EXPECT_TRUE(s.converged);
  EXPECT_EQ(s.terms, 49.0);
}

TEST(RegularizedBeta, StopsOnTheLastTermNotOnTheTail) { EXPECT_NEAR(RegularizedBeta(0.5, 9.5, 9.5), 0.49999992, 5e-9); }

TEST(RegularizedBeta, IsBitIdenticalToThePlainSeriesWhereItConverges) {
  struct Case {
    double x, p, q;
  };
  const Case cases[] = {
      {0.3, 5.0, 0.5}, {0.9, 20.0, 0.5},   {0.999, 50.0, 0.5},    {10.0 / 10.01, 5.0, 0.5}, {0.5, 4.5, 1.5},
      {0.8, 9.0, 4.5}, {0.62, 30.0, 12.0}, {0.99995, 100.0, 0.5}, {0.5, 500.0, 500.0},      {0.001, 1.5, 1.5},
  };
  for (const Case& c : cases) {
    const double got = RegularizedBeta(c.x, c.p, c.q);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(PlainSeriesBeta(c.x, c.p, c.q)))
        << c.x << ", " << c.p << ", " << c.q;
  }
}

TEST(RegularizedBeta, FinishesSlowSeriesByTheContinuedFraction) {
  // t = 0.05 with 1000 df needs 6.4 million terms: past the bound.
  const double x = 1000.0 / (1000.0 + 0.05 * 0.05);
  EXPECT_FALSE(IncompleteBetaSeries(500.5, 1.0, 501.0, x).converged);
  EXPECT_NEAR(RegularizedBeta(x, 500.0, 0.5), 0.960132373072, 3e-7);  // R: 2 * pt(-0.05, 1000)

  // Means equal but for rounding: t = 3e-16 makes x = 1 exactly.
  const double t = 3e-16;
  EXPECT_EQ(RegularizedBeta(6.0 / (6.0 + t * t), 3.0, 0.5), 1.0);
  // Just below 1: finite, close to 1.
  EXPECT_NEAR(RegularizedBeta(1.0 - 1e-13, 3.0, 0.5), 1.0, 1e-6);
}

TEST(RegularizedBeta, ForeseesTheBoundOnlyWhereTheSeriesReachesIt) {
  // Student's t with 79,998 df: the series needs about 3 million terms at
  // t = 0.705 and more below.  Where the bound is foreseen the series indeed
  // runs into it; just above the edge it ends below the bound and the result
  // is the plain series to the bit.
  const double p = 39999.0;
  const auto x = [p](double t) { return 2.0 * p / (2.0 * p + t * t); };
  for (const double t : {1e-5, 0.5, 0.69}) {
    EXPECT_TRUE(SeriesCertainToReachTermLimit(x(t), p, 0.5)) << t;
    EXPECT_FALSE(IncompleteBetaSeries(p + 0.5, 1.0, p + 1.0, x(t)).converged) << t;
  }
  EXPECT_FALSE(SeriesCertainToReachTermLimit(x(0.705), p, 0.5));
  ASSERT_TRUE(IncompleteBetaSeries(p + 0.5, 1.0, p + 1.0, x(0.705)).converged);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(RegularizedBeta(x(0.705), p, 0.5)),
            std::bit_cast<std::uint64_t>(PlainSeriesBeta(x(0.705), p, 0.5)));
  EXPECT_FALSE(SeriesCertainToReachTermLimit(0.5, 20000.0, 20000.0));  // rising terms: never foreseen
}

TEST(RegularizedBetas, GiveTheSameBitsAsOneAtATime) {
  const BetaArguments arguments[] = {
      {0.3, 5.0, 0.5},    {79998.0 / (79998.0 + 6.0), 39999.0, 0.5}, {0.5, 19999.5, 19999.5}, {1.0, 3.0, 0.5},
      {0.999, 50.0, 0.5}, {1000.0 / (1000.0 + 0.0025), 500.0, 0.5},  {0.0, 2.0, 2.0},
  };
  double results[std::size(arguments)] = {};
  RegularizedBetas(arguments, results);
  for (std::size_t i = 0; i < std::size(arguments); ++i) {
    const BetaArguments& a = arguments[i];
    EXPECT_EQ(std::bit_cast<std::uint64_t>(results[i]), std::bit_cast<std::uint64_t>(RegularizedBeta(a.x, a.p, a.q)))
        << i;
  }
}

TEST(RegularizedBeta, HandlesDomainEnds) {
  EXPECT_EQ(RegularizedBeta(0.0, 3.0, 0.5), 0.0);
  EXPECT_EQ(RegularizedBeta(1.0, 3.0, 0.5), 1.0);
}

TEST(RegularizedBeta, StaysFiniteWhereItsFactorsOverflow) {
  // An F test of two groups of 40,001 values: x^p (1-x)^q underflows while
  // 1/B(p, q) overflows.  R: pbeta(0.5, 2e4, 2e4), pbeta(0.49, 2e4, 2e4).
  EXPECT_NEAR(RegularizedBeta(0.5, 20000.0, 20000.0), 0.5, 3e-7);
  EXPECT_NEAR(RegularizedBeta(0.49, 20000.0, 20000.0), 3.16210817485e-05, 1e-10);
}

}  // namespace
}  // namespace morvane::stats
