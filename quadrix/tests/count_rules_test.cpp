#include "quadrix/count_rules.hpp"

#include <gtest/gtest.h>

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
  };
  for (const auto& c : cases) EXPECT_EQ(checkCount(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace morvane::quadrix
