/*
 * Checks Describe on small samples: the worked sums of 1..4, six equal values that must come out
 * with no spread although their plainly computed mean misses by a rounding, and the empty and
 * one-value samples, where the undefined parts stay 0.
 */
#include "stats/descriptive_statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/normality_check.hpp"

namespace morvane::stats {
namespace {

TEST(Describe, GivesMeanVarianceAndStandardError) {
  const std::vector<double> values = {1, 2, 3, 4};
  const SampleStatistics s = Describe(values);
  EXPECT_EQ(s.n, 4.0);
  EXPECT_EQ(s.mean, 2.5);
  // The deviations from 2.5 square to 2.25, 0.25, 0.25 and 2.25, summing to 5, divided by n - 1 =
  // 3; the standard error then divides sd by sqrt(4) = 2.
  EXPECT_EQ(s.var, 5.0 / 3.0);
  EXPECT_EQ(s.sd, std::sqrt(5.0 / 3.0));
  EXPECT_EQ(s.se, std::sqrt(5.0 / 3.0) / 2.0);
}

TEST(Describe, GivesEqualValuesNoSpreadAtAll) {
  // Six 0.1 summed and divided by 6 miss 0.1 by a rounding; the deviations
  // from that mean would make a variance of about 1e-34.
  const std::vector<double> values(6, 0.1);
  double sum = 0.0;
  for (const double x : values) sum = sum + x;
  // Guards the premise: were the plain mean exactly 0.1, the checks below would not show that the
  // rounding spread is removed.
  ASSERT_NE(sum / 6.0, 0.1);

  const SampleStatistics s = Describe(values);
  EXPECT_EQ(s.mean, 0.1);
  EXPECT_EQ(s.var, 0.0);
  EXPECT_EQ(s.sd, 0.0);
  EXPECT_EQ(s.se, 0.0);

  const NormalityResult r = NormalityCheck(values);
  EXPECT_EQ(r.s2, 0.0);
  EXPECT_EQ(r.g1, 0.0);
  EXPECT_EQ(r.b2, 0.0);
}

TEST(Describe, HandlesEmptyAndSingleSamples) {
  EXPECT_TRUE(AllEqual(std::vector<double>{}));
  const SampleStatistics empty = Describe(std::vector<double>{});
  EXPECT_EQ(empty.mean, 0.0);
  EXPECT_EQ(empty.se, 0.0);
  const SampleStatistics one = Describe(std::vector<double>{7.5});
  EXPECT_EQ(one.mean, 7.5);
  // With one value there is no n - 1 divisor, so the variance stays 0.
  EXPECT_EQ(one.var, 0.0);
}

}  // namespace
}  // namespace morvane::stats
