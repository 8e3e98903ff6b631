// GammaSeries(a, c, x): Kummer's confluent hypergeometric series
//   1F1(a; c; x) = sum_k (a)_k / (c)_k  x^k / k!
// (Abramowitz & Stegun 13.1.2).  With a = 1, c = 3/2 it gives the normal
// distribution function (NormalCdf) and the chi-square tail of one degree of
// freedom, by A&S 26.2.11 and 6.5.29.
// GammaSeriesScaled(a, c, x): e^-x 1F1(a; c; x), for large x.
//
// Method and stop rule of GammaSeries: as IncompleteBetaSeries without b: each
// term is the previous one times a / c * x / k, evaluated left to right, then
// a, c and k grow by one; the sum stops after the first term that changes it
// by at most kSeriesTolerance.  The terms grow until k is about x before they
// shrink, so the loop takes about x + 10 sqrt(x) terms.  It asks its
// CancelCheck every kCancelInterval terms.
//
// Range: for a = 1, c = 3/2 the value is about Gamma(3/2) e^x / sqrt(x), past
// the largest double for x above about 713 (a normal z above about 37.8).
// GammaSeries then returns +inf, not converged; callers that need that range use
// GammaSeriesScaled, in which e^-x is carried along:
//   - up to x = 2000 the same series, its running sum and term brought down
//     by exact powers of two whenever they grow large, the factors of two and
//     e^-x applied at the end (relative error about 1e-11, from the rounding
//     of x in the final exponent and of the long product of ratios);
//   - above 2000 the asymptotic expansion A&S 13.5.1,
//       e^-x 1F1(a; c; x) ~ Gamma(c) / Gamma(a) x^(a - c)
//                           sum_k (c - a)_k (1 - a)_k / k!  x^-k,
//     whose other part is smaller by a factor e^-x; it is summed while its
//     terms shrink, and for a = 1 it ends after its first term.
//
// Outside the domain: negative x or non-positive a, c are not checked; NaN
// propagates.
#include "stats/gamma_series.hpp"

#include <cmath>
#include <limits>

#include "stats/constants.hpp"

namespace morvane::stats {

SeriesSum GammaSeries(double a, double c, double x, const CancelCheck& cancel) {
  double sum = 1.0;
  double previous = 0.0;
  double term = 1.0;
  double k = 1.0;
  CancelPoll poll(cancel);
  while (std::fabs(previous - sum) > kSeriesTolerance) {
    if (poll.Stop()) return {sum, k - 1.0, false, true};
    term = term * a / c * x / k;
    previous = sum;
    sum = sum + term;
    k = k + 1.0;
    a = a + 1.0;
    c = c + 1.0;
    // Past the range of a double the difference of two infinite partial
    // sums is NaN, which would end the loop with a meaningless sum.
    if (std::isinf(sum)) return {std::numeric_limits<double>::infinity(), k - 1.0, false, false};
  }
  return {sum, k - 1.0, true, false};
}

namespace {

constexpr double kAsymptoticFrom = 2000.0;
constexpr int kRescaleExponent = 900;  // sums are brought down by 2^-900

double ScaledBySeries(double a, double c, double x) {
  double sum = 1.0;
  double term = 1.0;
  double k = 1.0;
  int rescales = 0;
  for (;;) {
    const double ratio = a / c * x / k;
    term = term * ratio;
    sum = sum + term;
    if (ratio < 1.0 && term <= sum * (std::numeric_limits<double>::epsilon() / 8.0)) break;
    if (sum > 0x1p960) {
      sum = std::ldexp(sum, -kRescaleExponent);
      term = std::ldexp(term, -kRescaleExponent);
      ++rescales;
    }
    k = k + 1.0;
    a = a + 1.0;
    c = c + 1.0;
  }
  const double ln2 = 0.6931471805599453;
  return sum * std::exp(static_cast<double>(rescales) * kRescaleExponent * ln2 - x);
}

double ScaledByAsymptotic(double a, double c, double x) {
  double sum = 1.0;
  double term = 1.0;
  for (double k = 1.0; k < 100.0; k = k + 1.0) {
    const double next = term * (c - a + k - 1.0) * (k - a) / (k * x);
    if (std::fabs(next) >= std::fabs(term)) break;  // the expansion starts to diverge
    term = next;
    sum = sum + term;
    if (std::fabs(term) <= std::fabs(sum) * std::numeric_limits<double>::epsilon()) break;
  }
  return std::tgamma(c) / std::tgamma(a) * std::pow(x, a - c) * sum;
}

}  // namespace

double GammaSeriesScaled(double a, double c, double x) {
  if (x > kAsymptoticFrom) return ScaledByAsymptotic(a, c, x);
  return ScaledBySeries(a, c, x);
}

}  // namespace morvane::stats
