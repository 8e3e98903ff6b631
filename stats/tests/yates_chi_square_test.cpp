/*
 * Checks YatesChiSquare and its parts against worked tables and against R's corrected chi-square
 * test. It also pins each critical value at its single-precision bound and checks that
 * ChiSquareTail1Df stays between 0 and 1 for very large statistics. The tolerances differ by
 * source: printed digits for the worked tables, and a relative bound on the statistic for R.
 */
#include "stats/yates_chi_square.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/chi_square_tail_1df.hpp"

namespace morvane::stats {
namespace {

// The worked tables of the 2x2 program: statistic ("#########.####" or more
// digits) and p-value as it prints it ("##.########"), the latter carrying
// the approximate LogGamma(1.5).
TEST(YatesChiSquare, GivesTheWorkedTablesTheirStatisticPValueAndVerdict) {
  struct Case {
    Table2x2 table;
    double statistic, p;
    TestLabel label;
  };
  // As a trace, {12, 8, 6, 14} gives ad - bc = 168 - 48 = 120 and N = 40, so the corrected
  // difference is 100. Then 10000 * 40 / (20 * 20 * 18 * 22) = 2.5252525.
  const Case cases[] = {
      {{6, 6, 6, 6}, 0.1666667, 0.68309142, TestLabel::NotSignificant},
      {{10, 20, 30, 40}, 0.4464286, 0.50403591, TestLabel::NotSignificant},
      {{12, 8, 6, 14}, 2.5252525, 0.11203691, TestLabel::NotSignificant},
      {{10, 10, 10, 11}, 0.025625, 0.87281956, TestLabel::NotSignificant},
  };
  for (const auto& c : cases) {
    const YatesChiSquareResult r = YatesChiSquare(c.table);
    SCOPED_TRACE(::testing::Message() << c.table.a << "," << c.table.b << "," << c.table.c << "," << c.table.d);
    // The tolerances are half a unit in the last place printed: 7 decimals for the statistic and 8
    // for the p-value.
    EXPECT_NEAR(r.statistic, c.statistic, 5e-8);
    EXPECT_NEAR(r.p, c.p, 5e-9);
    EXPECT_EQ(r.label, c.label);
  }
}

// chisq.test(matrix(c(a, c, b, d), 2), correct = TRUE) of R 4, for tables
// with |ad - bc| >= N/2 (where R's correction is the same).
TEST(YatesChiSquare, AgreesWithRsCorrectedChiSquareTest) {
  struct Case {
    Table2x2 table;
    double statistic, p;
  };
  const Case cases[] = {
      {{10, 20, 30, 40}, 0.44642857142857145, 0.50403586645250475},
      {{12, 8, 6, 14}, 2.52525252525252508, 0.11203684368556401},
      {{100, 50, 60, 120}, 35.074733455882338, 3.1729112921107889e-09},
      {{1000, 10, 10, 1000}, 1936.8732673267327, 0.0},
      {{37, 210, 81, 95}, 47.706102816350693, 4.9514786321237039e-12},
      {{6, 60, 70, 8}, 90.099374309900639, 2.2649332651034019e-21},
      {{250000, 260000, 240000, 255000}, 28.729730119272059, 8.3216360520931792e-08},
  };
  for (const auto& c : cases) {
    const YatesChiSquareResult r = YatesChiSquare(c.table);
    SCOPED_TRACE(::testing::Message() << c.table.a << "," << c.table.b << "," << c.table.c << "," << c.table.d);
    // The statistics run from about 0.4 to about 1937, so they are compared as a ratio. The
    // p-value is compared absolutely at 1e-7, which covers the LogGamma offset and lets 0.0 be
    // matched.
    EXPECT_NEAR(r.statistic / c.statistic, 1.0, 1e-12);
    EXPECT_NEAR(r.p, c.p, 1e-7);
  }
}

TEST(YatesChiSquare, ACorrectedDifferenceBelowZeroIsSquaredAsItIs) {
  // |ad - bc| = 0, N/2 = 12: (-12)^2 * 24 / 12^4.
  EXPECT_DOUBLE_EQ(YatesChiSquareStatistic({6, 6, 6, 6}), 144.0 * 24.0 / 20736.0);
}

TEST(YatesChiSquare, VerdictsComeFromSinglePrecisionCriticalValuesAtLeast) {
  // 3.841f widened to double is 3.8410000801086426, so the double 3.841 falls just short of the 5
  // % bound.
  EXPECT_EQ(YatesChiSquareLabel(3.841), TestLabel::NotSignificant);  // below 3.8410000801086426
  EXPECT_EQ(YatesChiSquareLabel(3.8410000801086426), TestLabel::P05);
  EXPECT_EQ(YatesChiSquareLabel(6.635), TestLabel::P05);
  EXPECT_EQ(YatesChiSquareLabel(6.635000228881836), TestLabel::P01);
  EXPECT_EQ(YatesChiSquareLabel(10.828), TestLabel::P01);
  EXPECT_EQ(YatesChiSquareLabel(10.82800006866455), TestLabel::P001);
}

TEST(ChiSquareTail1Df, StaysFiniteWhereTheSeriesOverflowsAndWithinZeroAndOne) {
  EXPECT_EQ(ChiSquareTail1Df(0.0), 1.0);
  // 1936.87 is the statistic of the {1000, 10, 10, 1000} table above; INFINITY must give a finite
  // p-value too.
  for (double x : {1419.0, 1420.0, 1936.87, 1e6, 1e12, static_cast<double>(INFINITY)}) {
    const double p = ChiSquareTail1Df(x);
    EXPECT_TRUE(std::isfinite(p)) << x;
    EXPECT_GE(p, 0.0);
    EXPECT_LE(p, 1e-7) << x;  // only the offset of the approximate LogGamma(1.5) remains
  }
}

}  // namespace
}  // namespace morvane::stats
