// ChiSquareTail1Df(x): P[X > x] for X ~ chi-square(1), in the form the suite
// prints it.
//
// The suite's series form is
//   p = 1 - 1F1(1; 3/2; x/2) sqrt(x/2) e^(-x/2) / e^g,   g = LogGamma(1.5),
// which is the exact tail when g is ln Gamma(3/2): by Abramowitz & Stegun
// 7.1.21, 1F1(1; 3/2; z^2) z e^(-z^2) = Gamma(3/2) erf(z), and
// P[X > x] = erfc(sqrt(x/2)) (A&S 26.4.13 with 7.1.2).  LogGamma(1.5) is the
// polynomial approximation -0.12078215812377262, not the exact
// -0.12078223763524522, so the series gives
//   p = 1 - rho erf(z) = (1 - rho) + rho erfc(z),   rho = Gamma(3/2) / e^g,
// with 1 - rho about 8e-8: the printed p-values carry that offset (they
// differ from the exact tail in the eighth decimal and never fall below
// about 8e-8).  This closed form keeps it, costs no iterations, and stays
// finite where the series overflows (x/2 above about 709).
//
// Accuracy: that of erfc and expm1, about 1e-16 relative to the series'
// exact sum; the series' own stop rule (1e-9) is not reproduced.
//
// Outside the domain: x <= 0 gives 1; NaN gives NaN; +inf gives 1 - rho.
// The result is clamped to [0, 1].
#include "stats/chi_square_tail_1df.hpp"

#include <cmath>

#include "stats/log_gamma.hpp"
#include "stats/probability.hpp"

namespace morvane::stats {

namespace {
// ln Gamma(3/2) = ln(sqrt(pi) / 2).
constexpr double kLogGammaThreeHalves = -0.12078223763524522;
}  // namespace

double ChiSquareTail1Df(double x) {
  if (std::isnan(x)) return x;
  if (x <= 0.0) return 1.0;
  const double logRho = kLogGammaThreeHalves - LogGamma(1.5);
  const double oneMinusRho = -std::expm1(logRho);
  const double rho = std::exp(logRho);
  return ClampProbability(oneMinusRho + rho * std::erfc(std::sqrt(x / 2.0)));
}

}  // namespace morvane::stats
