/*
 * Checks that FourDecimalDifference gives the same double as writing B - A with the picture
 * "#########.####" and reading the text back, on fixed cases and on 200,000 random pairs. It also
 * checks that PairedDifferences keeps the order of the lists.
 */
#include "parvia/paired_differences.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "ui/text/number_format.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::parvia {
namespace {

// Reference path: format b - a to at most four decimals with the picture, then parse the text back
// into a double.
double ThroughText(double a, double b) { return text::readNumber(text::formatPicture(b - a, "#########.####")); }

TEST(FourDecimalDifference, IsTheDifferenceWrittenToFourDecimalsAndReadBack) {
  EXPECT_EQ(FourDecimalDifference(0.1, 0.3), 0.2);  // 0.3 - 0.1 is 0.19999999999999998
  EXPECT_EQ(FourDecimalDifference(1.00004, 1.0), 0.0);
  // A difference that rounds to zero must come back as +0, not -0.
  EXPECT_FALSE(std::signbit(FourDecimalDifference(1.00004, 1.0)));
  EXPECT_EQ(FourDecimalDifference(-999999999.0, 999999999.0), 1999999998.0);  // ten digits, written whole
  // A true half goes through the picture, which rounds it to even.
  EXPECT_EQ(FourDecimalDifference(0.0, 0.03125), ThroughText(0.0, 0.03125));
  EXPECT_EQ(FourDecimalDifference(0.0, -0.03125), ThroughText(0.0, -0.03125));

  // Typed values of up to four decimals, and arbitrary doubles.
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<long long> tenThousandths(-9'999'999'999'999, 9'999'999'999'999);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  for (int i = 0; i < 200000; ++i) {
    // The modulo keeps a within ±9999.9999, while b spans up to ±999,999,999.9999; both have at
    // most four decimals.
    const double a = static_cast<double>(tenThousandths(rng) % 100'000'000) / 1e4;
    const double b = static_cast<double>(tenThousandths(rng)) / 1e4;
    ASSERT_EQ(FourDecimalDifference(a, b), ThroughText(a, b)) << a << " " << b;
    const double x = any(rng), y = any(rng);
    ASSERT_EQ(FourDecimalDifference(x, y), ThroughText(x, y)) << x << " " << y;
  }
}

TEST(PairedDifferences, KeepsTheListOrder) {
  const std::vector<double> a = {1, 2, 3}, b = {1.5, 1, 3};
  EXPECT_EQ(PairedDifferences(a, b), (std::vector<double>{0.5, -1, 0}));
}

}  // namespace
}  // namespace morvane::parvia
