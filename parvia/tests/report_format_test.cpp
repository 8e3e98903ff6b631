#include "parvia/report_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace morvane;
using namespace morvane::parvia;

// A p-value that rounding left a hair outside [0, 1], or a negative zero,
// still reads as a probability.
TEST(PairedPValueText, IsBoundedAndNeverANegativeZero) {
  struct Case {
    double p;
    const char* text;
  };
  const Case cases[] = {
      {0.0, " 0.00000000"},          {-0.0, " 0.00000000"},
      {-1e-17, " 0.00000000"},       {1e-12, " 0.00000000"},
      {1.0 + 1e-12, " 1.00000000"},  {0.05, " 0.05000000"},
      {std::nan(""), " 1.00000000"}, {-std::numeric_limits<double>::infinity(), " 0.00000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(pValueText(c.p), c.text) << c.p;
}
