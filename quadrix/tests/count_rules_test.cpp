#include "quadrix/count_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace morvane::quadrix {
namespace {

TEST(CountRules, RefuseDecimalsAndNegativesFirstThenLengthAndSize) {
  struct Case {
    const char* text;
    CountCheck expected;
  };
  const Case cases[] = {
      {"", CountCheck::Accepted},
      {"0", CountCheck::Accepted},
      {"12", CountCheck::Accepted},
      {"999999999", CountCheck::Accepted},
      {"12abc", CountCheck::Accepted},  // the value of its leading digits
      {"abc", CountCheck::Accepted},    // counts as 0
      {"-0", CountCheck::Accepted},
      {"1000000000", CountCheck::OutOfRange},
      {"00000000001", CountCheck::OutOfRange},  // 11 bytes, value 1
      {"9999999999", CountCheck::OutOfRange},
      {"12.0", CountCheck::NotPositiveInteger},
      {"0.5", CountCheck::NotPositiveInteger},
      {".", CountCheck::NotPositiveInteger},
      {"-3", CountCheck::NotPositiveInteger},
      {"-99999999999", CountCheck::NotPositiveInteger},  // the sign is told before the length
      {"1.0000000000", CountCheck::NotPositiveInteger},
      // Shown as one number, read as another: refused as no whole number.
      {"1e5", CountCheck::NotPositiveInteger},
      {"4E-3", CountCheck::NotPositiveInteger},
      {"\x81\x40"
       "2e+3",
       CountCheck::NotPositiveInteger},
      // Blanks around the count, full-width ones too, are no part of it.
      {"\x81\x40"
       "12345678901",
       CountCheck::OutOfRange},
      {"\x81\x40"
       "1.5",
       CountCheck::NotPositiveInteger},
      {"\t-3\x81\x40", CountCheck::NotPositiveInteger},
      {"\x81\x40"
       "999999999\x81\x40",
       CountCheck::Accepted},
  };
  for (const auto& c : cases) EXPECT_EQ(checkCount(c.text), c.expected) << '"' << c.text << '"';
}

TEST(CountRules, ACountIsTheNumberItsTextStartsWithBetweenBlanksOfEitherWidth) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"5", 5},
      {"\x81\x40"
       "5",
       5},  // a full-width blank before it
      {"5\x81\x40", 5},
      {" 5", 5},
      {"5 ", 5},
      {"\t\x81\x40 5", 5},
      {"\x82\x54", 0},  // a full-width 5 is no number, as any other letter
      {"12abc", 12},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(countValue(c.text), c.value) << '"' << c.text << '"';
}

// However the number reader spells a number, a count that passes the check
// is counted as a whole number in range: never checked as one number and
// counted as another.
TEST(CountRules, AnAcceptedCountIsAWholeNumberInRange) {
  for (const char* t :
       {"1e5", "1E5", "4E-3", "1e-1", "2e+3", "1e10", "1e9", "-1e2", "0x10", "1d5", "inf", "nan", "1e400", "12,5",
        "\x81\x40"
        "1e-1"}) {
    if (checkCount(t) != CountCheck::Accepted) continue;
    const double value = countValue(t);
    EXPECT_EQ(value, std::floor(value)) << t;
    EXPECT_GE(value, 0) << t;
    EXPECT_LE(value, maxCount) << t;
  }
}

}  // namespace
}  // namespace morvane::quadrix
