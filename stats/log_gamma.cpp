// LogGamma(x): ln Gamma(x) for x > 0.
//
// Method: the eight-coefficient polynomial of Abramowitz & Stegun 6.1.36,
//   Gamma(1 + y) ~ 1 + b1 y + ... + b8 y^8,  0 <= y <= 1,  |error| <= 3e-7,
// reached from other arguments by the recurrences
//   ln Gamma(x) = ln Gamma(1 + x) - ln x           for 0 < x < 1,
//   ln Gamma(y + 1) = ln y + ln Gamma(y)           stepping down while y > 2.
// The downward recursion costs one logarithm per unit of x; the p-values of
// every program rest on this approximation, so it is kept as it is rather
// than replaced by a more accurate formula (a different last digit would
// change printed p-values).
//
// Accuracy: relative error of Gamma about 3e-7 (the polynomial's bound), so
// ln Gamma is off by up to about 3e-7 absolute.  LogGamma(1) is 0 exactly;
// LogGamma(2) is 0 up to rounding of the coefficients' sum.
//
// Outside the domain: x = 0 gives +inf, x < 0 and NaN give NaN.  Callers pass
// half degrees of freedom (at least 0.5) and their sums.
#include "stats/log_gamma.hpp"

#include <cmath>

namespace morvane::stats {
namespace {

constexpr double kB1 = -0.577191652;
constexpr double kB2 = 0.988205891;
constexpr double kB3 = -0.897056937;
constexpr double kB4 = 0.918206857;
constexpr double kB5 = -0.756704078;
constexpr double kB6 = 0.482199394;
constexpr double kB7 = -0.193527818;
constexpr double kB8 = 0.035868343;

}  // namespace

double LogGamma(double x) {
  double r = 0.0;
  double y = x;
  if (y < 1.0) {
    // The polynomial is evaluated at y itself: Gamma(1 + y) = y Gamma(y).
    r = -std::log(y);
  } else {
    while (y > 2.0) {
      y = y - 1.0;
      r = r + std::log(y);
    }
    y = y - 1.0;
  }
  // Horner's rule from b8 down.
  double p = kB8;
  p = p * y + kB7;
  p = p * y + kB6;
  p = p * y + kB5;
  p = p * y + kB4;
  p = p * y + kB3;
  p = p * y + kB2;
  p = p * y + kB1;
  p = p * y + 1.0;
  return r + std::log(p);
}

}  // namespace morvane::stats
