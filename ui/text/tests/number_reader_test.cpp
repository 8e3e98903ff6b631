/*
 * Checks readNumber on leading-number spellings, on digit runs that overflow or underflow, and
 * under a decimal-comma locale, then exponentFollowsNumber's answers.
 */
#include "ui/text/number_reader.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>

using morvane::text::readNumber;

TEST(NumberReader, ReadsTheLeadingNumber) {
  struct Case {
    std::string text;
    double value;
  };
  // Reading stops at the first character outside the spelling: "1e5" gives 1, "0x10" gives 0, and
  // "5." drops its point because no digit follows.
  const Case cases[] = {
      {"12", 12},    {"  -3.5", -3.5}, {"+4", 4},   {"1.2.3456", 1.2}, {".5", 0.5}, {"5.", 5},
      {"12abc", 12}, {"abc", 0},       {"", 0},     {"-", 0},          {"-.", 0},   {"1e5", 1},
      {"0x10", 0},   {"inf", 0},       {"nan", 0},  {"\t7", 7},        {"-0", 0},   {"999999999", 999999999},
      {"１２", 0},   {"1,5", 1},       {"&H10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << c.text;
  EXPECT_FALSE(std::signbit(readNumber("-0")));
}

TEST(NumberReader, NeverYieldsANonFiniteValue) {
  // Four hundred nines overflow from_chars, so the result is DBL_MAX; the long run of zeros after
  // the point underflows to 0.
  EXPECT_EQ(readNumber(std::string(400, '9')), DBL_MAX);
  EXPECT_EQ(readNumber("-" + std::string(400, '9')), -DBL_MAX);
  EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumberReader, IgnoresTheUsersLocale) {
  // Qt sets the user's locale at start; a decimal comma must not take over.
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(readNumber("1.25"), 1.25);
  EXPECT_EQ(readNumber("1,25"), 1.0);
  if (previous) std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberReader, TellsAnExponentAfterTheNumber) {
  using morvane::text::exponentFollowsNumber;
  for (const char* text : {"1e5", "4E-3", "-2.5e+1", "1.e5", ".5E3", " 7E2", "\t1e0x"}) {
    EXPECT_TRUE(exponentFollowsNumber(text)) << text;
  }
  // "1.2.3e4" spells 1.2, and the second point is not skipped because a fraction was read, so no
  // exponent follows.
  for (const char* text : {"1e", "1e+", "e5", "12abc", "1.2.3e4", "-.e5", "", "5"}) {
    EXPECT_FALSE(exponentFollowsNumber(text)) << text;
  }
}
