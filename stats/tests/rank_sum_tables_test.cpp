/*
 * Checks the two rank-sum critical-value tables, indexed by smaller then larger group size.
 */
#include "stats/rank_sum_tables.hpp"

#include <gtest/gtest.h>

namespace morvane::stats {
namespace {

TEST(RankSumTables, HoldTheTellingCells) {
  struct Case {
    int s, l, at05, at01;
  };
  // A 0 in the second table, as for sizes 2 and 8, marks a pair that has no entry there.
  const Case cases[] = {
      {10, 10, 78, 71},   {20, 20, 337, 315}, {2, 8, 3, 0},    {4, 4, 10, 0},      {4, 5, 11, 0}, {4, 6, 12, 10},
      {2, 19, 5, 3},      {3, 9, 8, 6},       {5, 20, 35, 28}, {14, 17, 172, 159},  // 172 where the exact value is 174
      {13, 19, 163, 147},                                                           // 147 where the exact value is 148
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankSumCritical05[c.s][c.l], c.at05) << c.s << ", " << c.l;
    EXPECT_EQ(RankSumCritical01[c.s][c.l], c.at01) << c.s << ", " << c.l;
  }
}

TEST(RankSumTables, AreZeroOutsideTwoToTwentyInRisingOrder) {
  // Indices up to 25 are read, and only cells with 2 <= s <= l <= 20 may be nonzero.
  for (int s = 0; s < 26; ++s) {
    for (int l = 0; l < 26; ++l) {
      const bool filled = 2 <= s && s <= l && l <= 20;
      if (filled) continue;
      EXPECT_EQ(RankSumCritical05[s][l], 0) << s << ", " << l;
      EXPECT_EQ(RankSumCritical01[s][l], 0) << s << ", " << l;
    }
  }
  // Even inside that region, s = 2 up to l = 7 and s = 3 up to l = 4 are zero in the first table;
  // in the second, the same holds up to l = 18 and l = 8.
  for (int l = 2; l <= 7; ++l) EXPECT_EQ(RankSumCritical05[2][l], 0);
  for (int l = 3; l <= 4; ++l) EXPECT_EQ(RankSumCritical05[3][l], 0);
  for (int l = 2; l <= 18; ++l) EXPECT_EQ(RankSumCritical01[2][l], 0);
  for (int l = 3; l <= 8; ++l) EXPECT_EQ(RankSumCritical01[3][l], 0);
}

}  // namespace
}  // namespace morvane::stats
