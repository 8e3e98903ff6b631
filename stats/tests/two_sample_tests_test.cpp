// The tests of two independent samples, each by its own function.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "stats/f_test.hpp"
#include "stats/independent_t_tests.hpp"
#include "stats/rank_sum_test.hpp"
#include "stats/student_t_test.hpp"
#include "stats/welch_t_test.hpp"

namespace morvane::stats {
namespace {

// Compares doubles by their exact bit pattern, so EXPECT_EQ fails on any difference in the last
// bit and also tells +0 from -0.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

std::vector<double> Tenths(int n, int multiplier, int shift) {
  std::vector<double> v;
  // Value i is (i * multiplier % 1000 + shift) / 10, so it lies between shift / 10 and (999 +
  // shift) / 10. For example, i = 2, multiplier 7919 and shift 0 give 15838 % 1000 = 838, which is
  // 83.8.
  for (int i = 0; i < n; ++i) v.push_back((i * multiplier % 1000 + shift) / 10.0);
  return v;
}

TEST(TTests, TogetherGiveTheSameBitsAsOneAtATime) {
  struct Case {
    std::vector<double> a, b;
  };
  const Case cases[] = {
      {{12.1, 14.3, 11.8, 13.5, 15.2, 12.9, 14.0}, {15.4, 16.2, 14.8, 17.1, 16.5, 15.9, 18.0, 16.7}},
      {{5.1, 5.3, 4.9, 5.0, 5.2, 5.4}, {3.2, 7.8, 4.1, 9.5, 6.3, 2.8, 8.8}},
      {Tenths(40000, 7919, 0), Tenths(40000, 6007, 5)},  // long series
      {Tenths(40000, 7919, 0), Tenths(4000, 6007, 1)},   // one at the continued fraction
  };
  for (const Case& c : cases) {
    const SampleSummary a = SummarizeSample(c.a);
    const SampleSummary b = SummarizeSample(c.b);
    // The combined function has to match the two separate ones to the bit for every case, short
    // and long, equal and unequal sizes.
    const IndependentTTests both = StudentAndWelchTTests(a, b);
    const TTestResult student = StudentTTest(a, b);
    const TTestResult welch = WelchTTest(a, b);
    EXPECT_EQ(Bits(both.student.p), Bits(student.p));
    EXPECT_EQ(Bits(both.student.t), Bits(student.t));
    EXPECT_EQ(both.student.label, student.label);
    EXPECT_EQ(Bits(both.welch.p), Bits(welch.p));
    // df is compared with plain equality because Welch's df is floored to a whole number.
    EXPECT_EQ(both.welch.df, welch.df);
    EXPECT_EQ(both.welch.label, welch.label);
  }
}

TEST(TTests, EqualMeansGiveTZeroAndPOne) {
  // Both means are 3 (12 / 4), so the difference is exactly zero and the p-value must come out as
  // exactly 1.
  const SampleSummary a = SummarizeSample(std::vector<double>{1, 2, 3, 6});
  const SampleSummary b = SummarizeSample(std::vector<double>{2, 3, 3, 4});
  EXPECT_EQ(StudentTTest(a, b).t, 0.0);
  EXPECT_EQ(StudentTTest(a, b).p, 1.0);
  EXPECT_EQ(WelchTTest(a, b).p, 1.0);
  EXPECT_EQ(StudentTTest(a, b).label, TestLabel::NotSignificant);
}

TEST(FTest, PutsTheLargerVarianceOnTop) {
  const SampleSummary wide = SummarizeSample(std::vector<double>{0, 10, 20, 30, 40});
  const SampleSummary narrow = SummarizeSample(std::vector<double>{1, 2, 3, 4});
  // Whichever argument comes first, the wider sample goes on top. dfNum is therefore its n - 1 =
  // 4, dfDen is the narrow sample's n - 1 = 3, F exceeds 1 and both orders give bit-equal
  // p-values.
  for (const FTestResult& f : {FTest(wide, narrow), FTest(narrow, wide)}) {
    EXPECT_EQ(f.dfNum, 4.0);
    EXPECT_EQ(f.dfDen, 3.0);
    EXPECT_GT(f.F, 1.0);
  }
  EXPECT_EQ(Bits(FTest(wide, narrow).p), Bits(FTest(narrow, wide).p));
}

TEST(RankSumTest, TestsTheSmallerGroupAndMirrorsItsRankSum) {
  const RankSumResult below = RankSumTest(std::vector<double>{1, 2, 3, 4}, std::vector<double>{5, 6, 7, 8});
  const RankSumResult above = RankSumTest(std::vector<double>{5, 6, 7, 8}, std::vector<double>{1, 2, 3, 4});
  // The eight values take ranks 1 to 8, so {1, 2, 3, 4} sums to 10 and {5, 6, 7, 8} sums to 26.
  // Both groups get the same verdict.
  EXPECT_EQ(below.rankSum, 10.0);
  EXPECT_EQ(above.rankSum, 26.0);
  EXPECT_EQ(below.label, TestLabel::P05);
  EXPECT_EQ(above.label, TestLabel::P05);
  const RankSumResult smallerB = RankSumTest(std::vector<double>{1, 2, 3, 4, 5}, std::vector<double>{6, 7, 8, 9});
  // Here the second sample is the smaller one, and it is the group tested: its ranks 6 + 7 + 8 + 9
  // give 30.
  EXPECT_EQ(smallerB.nSmall, 4.0);
  EXPECT_EQ(smallerB.rankSum, 30.0);
}

}  // namespace
}  // namespace morvane::stats
