// NormalCdf(z): Phi(z), the standard normal distribution function, for z >= 0.
//
// Method: Abramowitz & Stegun 26.2.11 with 13.1.2,
//   Phi(z) = 1/2 + z e^(-z^2/2) / sqrt(2 pi) * 1F1(1; 3/2; z^2/2),
// the series summed by GammaSeries (stop rule there).  pi is taken as
// 3.141592653589732, a double just below the nearest one to pi; the p-values
// of the rank-sum tests are printed with it.
//
// Accuracy: about 1e-9 from the stop rule of the series.  In the far tail the
// sum 1/2 + ... is 1 only up to cancellation: 2 (1 - Phi(z)) comes out about
// -1e-14 beyond z of about 7.75 (callers clamp p-values to [0, 1]).
//
// Large z: for z^2/2 above 700 the series would leave the range of a double
// (at z about 37.8); there the product 1F1 e^(-z^2/2) is taken from
// GammaSeriesScaled, and Phi(z) is 1 to double precision.
//
// NormalTwoSidedP(z): 2 (1 - Phi(|z|)) from NormalCdf, limited to [0, 1].
// Where z^2/2 passes 700 the true value is below 1e-300, while 1 - Phi only
// shows the rounding error of Phi (about 1e-11 from GammaSeriesScaled); p is
// 0 there.  Between |z| of about 7.75 and 37.4 the same cancellation leaves
// a few units of 1e-14 of either sign, clamped at 0 from below.
//
// Outside the domain: a negative z gives 1 - Phi(|z|) by the same formula
// (the series is even in z); NaN propagates.
#include "stats/normal_cdf.hpp"

#include <cmath>

#include "stats/gamma_series.hpp"
#include "stats/probability.hpp"

namespace morvane::stats {
namespace {

constexpr double kPi = 3.141592653589732;
constexpr double kLargestPlainX = 700.0;

}  // namespace

double NormalCdf(double z) {
  const double x = z * z / 2.0;
  if (x > kLargestPlainX) return GammaSeriesScaled(1.0, 1.5, x) * z / std::sqrt(kPi * 2.0) + 0.5;
  const double s = GammaSeries(1.0, 1.5, x).value;
  return s * z * std::exp(-z * z / 2.0) / std::sqrt(kPi * 2.0) + 0.5;
}

double NormalTwoSidedP(double z) {
  const double absolute = std::fabs(z);
  if (absolute * absolute / 2.0 > kLargestPlainX) return 0.0;
  return ClampProbability(2.0 * (1.0 - NormalCdf(absolute)));
}

}  // namespace morvane::stats
