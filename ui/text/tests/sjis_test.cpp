#include "ui/text/sjis.hpp"

#include <gtest/gtest.h>

using namespace morvane::text;

TEST(Sjis, RoundTripsTheSystemsTexts) {
  const std::string texts[] = {"独立な２標本の差の検定", "デ－タ", "･･････", "ｶﾀｶﾅ", "(p<0.05) ５％", "〜"};
  for (const auto& utf8 : texts) {
    const Sjis sjis = toSjis(utf8);
    EXPECT_EQ(toUtf8(sjis), utf8 == "〜" ? "～" : utf8) << utf8;
  }
  EXPECT_EQ("表   題"_sj, std::string("\x95\x5C   \x91\xE8"));
  EXPECT_EQ(toSjis("\\"), "\\");
}

TEST(Sjis, UnmappableAndInvalidBytesNeverFail) {
  EXPECT_EQ(toSjis("a😀b"), "a?b");
  EXPECT_EQ(toUtf8(std::string("a\x81")), "a\uFFFD");
  EXPECT_EQ(toUtf8(std::string("\xFF"
                               "b")),
            "\uFFFD"
            "b");
}

// What iconv makes of characters that code page 932 lacks and of bytes that
// are not UTF-8, alone and anywhere in a large text: a large binary
// clipboard text must give the same bytes as a short one.
TEST(Sjis, UnmappableCharactersGiveTheSameBytesInALargeText) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"\u00E9\u00A0\uFFFD", "???"},               // no code in code page 932
      {"\u00A5\u203E\uFFE3", "\x5C\x7E\x81\x50"},  // code page 932's own mappings
      {"\u2212\u301C", "\x81\x7C\x81\x60"},        // the input-method variants
      {"a\U000E0041b", "ab"},                      // a tag character is dropped
      {"\U0001F600", "?"},
      {std::string("\0x", 2), std::string("\0x", 2)},
      // Ill-formed UTF-8: the bytes its lead byte announces become one "?".
      {"\xC0"
       "AB",
       "?B"},
      {"\xE3\x81"
       "Ab",
       "?b"},
      {"\xED\xA0\x80z", "?z"},  // a surrogate
      {"\xF5\x80\x80\x80z", "?z"},
      {"\x80\xBF"
       "1",
       "??1"},
  };
  std::string text, expected;
  for (const auto& c : cases) {
    EXPECT_EQ(toSjis(c.in), c.out) << c.in;
    text += c.in + "\t";
    expected += c.out + "\t";
  }
  std::string largeText, largeExpected;
  while (largeText.size() < 1000000) {
    largeText += text;
    largeExpected += expected;
  }
  // Cut off at the end.
  EXPECT_EQ(toSjis(largeText + "\xE3\x81"), largeExpected + "?");
}

TEST(Sjis, TrimRemovesAsciiAndFullWidthBlanks) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"  1.06  ", "1.06"},
      {"\x81\x40"
       "1.06"
       "\x81\x40 ",
       "1.06"},
      {"", ""},
      {"   ", ""},
      // 0x81 0x40 inside a character: the trail byte of 0x88 0x81 is not a
      // lead byte of a blank.
      {std::string("\x88\x81\x40 "), std::string("\x88\x81\x40")},
      // A lone lead byte at the end of a cut cell keeps the blank after it.
      {std::string("12345678\x88 "), std::string("12345678\x88 ")},
  };
  for (const auto& c : cases) EXPECT_EQ(trim(c.in), c.out) << c.in;
}

TEST(Sjis, ByteCutsMaySplitADoubleByteCharacter) {
  const Sjis text = "ab"_sj + "表"_sj;
  EXPECT_EQ(leftBytes(text, 3), std::string("ab\x95"));
  EXPECT_EQ(midBytes(text, 3, 2), "表"_sj);
  EXPECT_EQ(midBytes(text, 9, 2), "");
  EXPECT_EQ(fitBytes("12", 4), "12  ");
  EXPECT_EQ(fitBytes("123456", 4), "1234");
  EXPECT_TRUE(hasDoubleByte("a表"_sj));
  EXPECT_FALSE(hasDoubleByte("abc"));
}
