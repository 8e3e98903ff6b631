#include "stats/fisher_exact_2x2.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/small_cell_rule.hpp"

namespace morvane::stats {
namespace {

struct FisherCase {
  Table2x2 table;
  Cell tailCell;
  bool upperTail;
  double probability;
  double tolerance;
  TestLabel label;
};

// The worked tables of the 2x2 program with the probability it prints
// ("####.#####", or more digits where known).
TEST(FisherExact2x2, GivesTheWorkedTablesTheirTailCellProbabilityAndVerdict) {
  const FisherCase cases[] = {
      {{3, 1, 1, 3}, Cell::B, false, 0.2428571, 5e-8, TestLabel::NotSignificant},
      {{2, 8, 8, 2}, Cell::A, false, 0.01150707, 5e-9, TestLabel::P05},
      {{0, 5, 5, 0}, Cell::A, false, 0.00396825, 5e-9, TestLabel::P01},
      {{20, 5, 5, 20}, Cell::B, false, 0.0000236, 5e-8, TestLabel::P001},
      {{5, 5, 5, 5}, Cell::C, false, 0.67185910, 5e-9, TestLabel::NotSignificant},
      {{2, 9, 2, 4}, Cell::A, false, 0.44537815, 5e-9, TestLabel::NotSignificant},
      {{0, 0, 7, 9}, Cell::A, false, 1.0, 1e-15, TestLabel::NotSignificant},
  };
  for (const auto& c : cases) {
    const FisherResult r = FisherExact2x2(c.table);
    SCOPED_TRACE(::testing::Message() << c.table.a << "," << c.table.b << "," << c.table.c << "," << c.table.d);
    EXPECT_EQ(r.tailCell, c.tailCell);
    EXPECT_EQ(r.upperTail, c.upperTail);
    EXPECT_NEAR(r.probability, c.probability, c.tolerance);
    EXPECT_EQ(r.label, c.label);
    EXPECT_FALSE(r.cancelled);
  }
}

// fisher.test(matrix(c(a, c, b, d), 2), alternative = ...) of R 4, in the
// direction of the observed deviation ("less" when the tail is on a or d and
// lower, or on b or c and upper).
TEST(FisherExact2x2, AgreesWithRsOneSidedFisherTestInTheObservedDirection) {
  struct Case {
    Table2x2 table;
    bool upperTail;
    double r;
  };
  const Case cases[] = {
      {{3, 1, 1, 3}, false, 0.24285714285714288},
      {{2, 8, 8, 2}, false, 0.011507068782610555},
      {{20, 5, 5, 20}, false, 2.363883941551592e-05},
      {{5, 5, 5, 5}, false, 0.67185910065167032},
      {{2, 9, 2, 4}, false, 0.44537815126050384},
      {{1, 40, 30, 12}, false, 7.6932813212472218e-12},
      {{4, 6, 200, 13}, false, 2.8885385021416793e-05},
      {{5, 5, 20000, 30}, false, 3.0198816924511659e-12},
      {{3, 120000, 800, 500000}, false, 1.3071809505708437e-69},
      {{2, 300000000, 3, 400000000}, false, 0.63211757079448228},
      {{5, 999999999, 5, 999999998}, false, 0.62304687469238296},
      {{0, 999999999, 1, 999999999}, false, 0.50000000025000002},
      // Above the expected count: the upper tail.
      {{5, 100, 6, 1000}, true, 0.0019985024917706872},
      {{60, 5, 4, 3}, true, 0.026211375768657608},
      {{3, 2, 40, 4}, true, 0.10688956433637292},
  };
  for (const auto& c : cases) {
    const FisherResult r = FisherExact2x2(c.table);
    SCOPED_TRACE(::testing::Message() << c.table.a << "," << c.table.b << "," << c.table.c << "," << c.table.d);
    EXPECT_EQ(r.upperTail, c.upperTail);
    EXPECT_NEAR(r.probability, c.r, 1e-7);
    if (c.r > 1e-300) {
      EXPECT_NEAR(r.probability / c.r, 1.0, 1e-4);
    }
  }
}

TEST(FisherExact2x2, ATailCellAboveItsExpectedCountNeverGivesTheLowerTailsNearOne) {
  // The lower tail of this table would be 0.99981: no evidence printed as a
  // probability close to 1 for a strong association.
  const FisherResult r = FisherExact2x2({5, 100, 6, 1000});
  EXPECT_TRUE(r.upperTail);
  EXPECT_LT(r.probability, 0.002);
  EXPECT_EQ(r.label, TestLabel::P01);
}

TEST(FisherExact2x2, ColumnTiesGoToTheRowWithTheLargerTotalElseToTheLowerRow) {
  EXPECT_EQ(FisherTailCell({2, 9, 2, 4}), Cell::A);  // R2 < R1
  EXPECT_EQ(FisherTailCell({2, 4, 2, 9}), Cell::C);  // R1 < R2
  EXPECT_EQ(FisherTailCell({5, 5, 5, 5}), Cell::C);  // R1 = R2
  EXPECT_EQ(FisherTailCell({9, 1, 7, 1}), Cell::B);  // R2 < R1
  EXPECT_EQ(FisherTailCell({7, 1, 9, 1}), Cell::D);
  EXPECT_EQ(FisherTailCell({1, 1, 7, 9}), Cell::A);  // equal in a row: the first stays
}

TEST(FisherExact2x2, VerdictThresholdsAreStrictAndHeldInSinglePrecision) {
  EXPECT_EQ(FisherLabel(0.05), TestLabel::P05);  // 0.05 lies below 0.05000000074505806
  EXPECT_EQ(FisherLabel(0.050000001), TestLabel::NotSignificant);
  EXPECT_EQ(FisherLabel(0.01), TestLabel::P05);  // 0.01 lies above 0.009999999776482582
  EXPECT_EQ(FisherLabel(0.0099999997), TestLabel::P01);
  EXPECT_EQ(FisherLabel(0.001), TestLabel::P001);  // below 0.0010000000474974513
  EXPECT_EQ(FisherLabel(0.0010000001), TestLabel::P01);
}

TEST(FisherExact2x2, ACancelCheckStopsTheSumBeforeAnyTerm) {
  int asked = 0;
  const FisherResult r = FisherExact2x2({3, 1, 1, 3}, [&] { return ++asked == 2; });
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(asked, 2);
}

TEST(FisherExact2x2, CountsThatAreNotWholeOrAreNegativeGiveNaN) {
  EXPECT_TRUE(std::isnan(FisherExact2x2({-1, 4, 5, 6}).probability));
  EXPECT_TRUE(std::isnan(FisherExact2x2({1.5, 4, 5, 6}).probability));
}

TEST(SmallCellRule, TakesFisherUpToFiveAndTheFirstOfEqualMinima) {
  EXPECT_EQ(SmallCellRule({5, 9, 9, 9}).test, TableTest::FisherExact);
  EXPECT_EQ(SmallCellRule({6, 6, 6, 6}).test, TableTest::YatesChiSquare);
  const SmallCellChoice c = SmallCellRule({7, 3, 9, 3});
  EXPECT_EQ(c.smallest, 3);
  EXPECT_EQ(c.position, Cell::B);
}

}  // namespace
}  // namespace morvane::stats
