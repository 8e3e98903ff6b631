#include "quadrix/count_rules.hpp"

#include <gtest/gtest.h>

#include <utility>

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
      // A comma, TAB or line break parts the text into cells: no one count,
      // and told before the length (a comma is saved as two bytes).
      {"1,234", CountCheck::NotPositiveInteger},
      {"123456789,", CountCheck::NotPositiveInteger},
      {",", CountCheck::NotPositiveInteger},
      {"5\t6", CountCheck::NotPositiveInteger},
      {"5\t", CountCheck::NotPositiveInteger},
      {"12\r\n34", CountCheck::NotPositiveInteger},
      {"12\n", CountCheck::NotPositiveInteger},
      {"1234567890,", CountCheck::NotPositiveInteger},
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

// However the number reader spells a number, a count is never checked as
// one number and counted as another: a text that the reader would take for
// a number other than its leading digits is refused, and an accepted count
// is the whole number in range that its text starts with.
TEST(CountRules, ACountIsRefusedOrCountedAsTheNumberItsTextShows) {
  for (const char* t : {"1e5", "1E5", "4E-3", "1e-1", "2e+3", "1e10", "1e9", "-1e2", "1e400", "12,5", "1,234", "7\t8",
                        "\x81\x40"
                        "1e-1"}) {
    EXPECT_EQ(checkCount(t), CountCheck::NotPositiveInteger) << t;
  }
  const std::pair<const char*, double> accepted[] = {
      {"0x10", 0}, {"1d5", 1}, {"inf", 0}, {"nan", 0}, {"12abc", 12},
  };
  for (const auto& [t, value] : accepted) {
    EXPECT_EQ(checkCount(t), CountCheck::Accepted) << t;
    EXPECT_EQ(countValue(t), value) << t;
  }
}

}  // namespace
}  // namespace morvane::quadrix
