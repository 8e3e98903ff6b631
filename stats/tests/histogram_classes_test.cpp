/*
 * Tests sort values into ten equal classes over a given range, round the top of the count axis up
 * to a multiple of five, turn counts into pixel bar heights, and check both rounding rules and the
 * range that two groups share.
 */
#include "stats/histogram_classes.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "stats/rounding.hpp"

namespace morvane::stats {
namespace {

TEST(HistogramClasses, PutsTheEndsInTheEndClassesAndBoundariesInTheUpperClass) {
  // Range 0..10: width 1, boundaries at whole numbers.
  const std::vector<double> values = {0.0, 10.0, 3.0, 2.99995, 2.9998, 9.5};
  // 2.99995 lies close enough to 3 to join 3.0 in index 3, while 2.9998 stays in index 2. 10.0
  // goes into the last class, not an eleventh.
  const HistogramCounts h = HistogramClasses(values, 0.0, 10.0);
  const std::array<double, 10> expected = {1, 0, 1, 2, 0, 0, 0, 0, 0, 2};
  EXPECT_EQ(h.counts, expected);
  EXPECT_EQ(h.yTop, 5.0);
}

TEST(HistogramClasses, RoundsTheCountAxisUpToAMultipleOfFive) {
  struct Case {
    int largest;
    double yTop;
  };
  // Every value is 1.0, which sits on a boundary, so all of them land in one class. Tops of 5 and
  // 160 stay as they are; the others rise to the next multiple of five.
  for (const Case c : {Case{7, 10}, Case{5, 5}, Case{1, 5}, Case{11, 15}, Case{160, 160}}) {
    const std::vector<double> values(static_cast<std::size_t>(c.largest), 1.0);
    EXPECT_EQ(HistogramClasses(values, 0.0, 10.0).yTop, c.yTop) << c.largest;
  }
}

TEST(HistogramClasses, CountsEverythingInClassOneOverAZeroWidthRange) {
  const std::vector<double> values = {4.0, 4.0, 4.0};
  EXPECT_EQ(HistogramClasses(values, 4.0, 4.0).counts[0], 3.0);
}

TEST(HistogramBarHeight, RoundsHalvesToEven) {
  // yTop 160 in an 80-pixel frame: half a pixel per value.
  struct Case {
    double count;
    int height;
  };
  // Each count is worth half a pixel, so 1, 3, 5 and 7 give 0.5, 1.5, 2.5 and 3.5, which round to
  // 0, 2, 2 and 4.
  for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 2}, Case{7, 4}, Case{160, 80}})
    EXPECT_EQ(HistogramBarHeight(c.count, 160.0, 80.0), c.height) << c.count;
  // An axis top of zero gives a height of 0.
  EXPECT_EQ(HistogramBarHeight(3.0, 0.0, 80.0), 0);
}

TEST(Rounding, HalvesGoToEvenForStoresAndAwayFromZeroForCounts) {
  struct Case {
    double x, even, away;
  };
  const Case cases[] = {
      {0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-2.5, -2, -3}, {2.4999, 2, 2}, {2.5001, 3, 3}, {7.0, 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.x), c.even) << c.x;
    EXPECT_EQ(RoundHalfAwayFromZero(c.x), c.away) << c.x;
  }
}

TEST(CommonRange, SpansBothGroups) {
  const std::vector<double> a = {3.0, -2.0, 7.0};
  const std::vector<double> b = {5.0, 9.5, 0.0};
  const ValueRange r = CommonRange(a, b);
  EXPECT_EQ(r.min, -2.0);
  EXPECT_EQ(r.max, 9.5);
}

}  // namespace
}  // namespace morvane::stats
