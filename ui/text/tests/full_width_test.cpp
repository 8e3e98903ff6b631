/*
 * Checks toFullWidth on texts converted from UTF-8 literals: ASCII, katakana, voiced pairs, a mark
 * the katakana cannot take, and a TAB that stays.
 */
#include "ui/text/full_width.hpp"

#include <gtest/gtest.h>

using namespace morvane::text;

TEST(FullWidth, EveryHalfWidthCharacterBecomesItsTwoByteForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"ab 1~", "ａｂ　１～"}, {"平均", "平均"}, {"ｶﾞｷﾞ", "ガギ"}, {"ﾊﾟﾋﾞﾌ", "パビフ"}, {"ｳﾞ", "ヴ"},
      {"ｱﾞ", "ア゛"},          {"ｰ｡", "ー。"},   {"\t", "\t"},
  };
  for (const auto& [half, full] : cases) EXPECT_EQ(toFullWidth(toSjis(half)), toSjis(full)) << half;
}
