/*
 * checkValueLimits reports the first limit that a value breaks. The limits are weighed as length,
 * then size, then decimals, and a written exponent counts as a size break. zeroNormalized turns
 * zero and non-numeric text into "0". holdsSeparator finds commas, tabs and line breaks.
 */
#include "twosample/entry_value_rules.hpp"

#include <gtest/gtest.h>

using namespace morvane::twosample;

TEST(EntryValueRules, FirstBrokenLimitInOrder) {
  struct Case {
    const char* value;
    ValueLimit limit;
  };
  // The limits are at most ten bytes, a magnitude below 1000000000, and at most four decimals.
  // Length is weighed first: "999999999.5" is small enough but TooLong, and "12345.12345" is
  // TooLong though it also has five decimals. Text that does not read as a number passes every
  // limit.
  const Case cases[] = {
      {"123456.789", ValueLimit::Ok},
      {"12345678901", ValueLimit::TooLong},
      {"1234567890", ValueLimit::TooLarge},
      {"999999999", ValueLimit::Ok},
      {"-999999999", ValueLimit::Ok},
      {"1000000000", ValueLimit::TooLarge},
      {"999999999.5", ValueLimit::TooLong},
      {"1.2345", ValueLimit::Ok},
      {"1.23456", ValueLimit::TooManyDecimals},
      {"1.2.3456", ValueLimit::Ok},
      {"12345.12345", ValueLimit::TooLong},
      {"abc", ValueLimit::Ok},
      {"", ValueLimit::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(checkValueLimits(c.value), c.limit) << c.value;
}

// The reader stops before an exponent: a value written with one would be
// listed as one number and calculated as another, so it breaks the size
// limit; a text that only looks like one stays as it was.
TEST(EntryValueRules, ANumberWithAnExponentBreaksTheSizeLimit) {
  struct Case {
    Sjis value;
    ValueLimit limit;
  };
  // An exponent counts only when a digit comes before the e and a digit follows it or its sign. So
  // "1e", "1e+" and ".e5" stay Ok, while "1.e5" and ".5E3" are TooLarge whatever their value.
  // Leading blanks, single- or double-byte, do not hide the exponent.
  const Case cases[] = {
      {"1e5", ValueLimit::TooLarge},
      {"4E-3", ValueLimit::TooLarge},
      {"-2.5e+1", ValueLimit::TooLarge},
      {"1.e5", ValueLimit::TooLarge},
      {".5E3", ValueLimit::TooLarge},
      {"0e0", ValueLimit::TooLarge},
      {"1.23456e1", ValueLimit::TooLarge},
      {"  7e1 "_sj, ValueLimit::TooLarge},
      {"　7E2"_sj, ValueLimit::TooLarge},
      {"1e", ValueLimit::Ok},
      {"1e+", ValueLimit::Ok},
      {"1ex", ValueLimit::Ok},
      {"e5", ValueLimit::Ok},
      {"E", ValueLimit::Ok},
      {".e5", ValueLimit::Ok},
      {"1x5", ValueLimit::Ok},
      {"12abc", ValueLimit::Ok},
      {"1.2.3456", ValueLimit::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(checkValueLimits(c.value), c.limit) << c.value;
}

TEST(EntryValueRules, ZeroAndNonNumericTextBecomeZero) {
  EXPECT_EQ(zeroNormalized("abc"), "0");
  EXPECT_EQ(zeroNormalized("0.00"), "0");
  EXPECT_EQ(zeroNormalized("-0"), "0");
  // Full-width digits do not read as a number, so they normalize to "0".
  EXPECT_EQ(zeroNormalized("１２"_sj), "0");
  EXPECT_EQ(zeroNormalized("1.5"), "1.5");
}

TEST(EntryValueRules, SeparatorsAreFound) {
  EXPECT_TRUE(holdsSeparator("1,5"));
  EXPECT_TRUE(holdsSeparator("1\t5"));
  EXPECT_TRUE(holdsSeparator("1\r\n"));
  EXPECT_FALSE(holdsSeparator("1.5"));
}
