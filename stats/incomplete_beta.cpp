// IncompleteBetaSeries(a, b, c, x): the Gauss hypergeometric series
//   2F1(a, b; c; x) = sum_k (a)_k (b)_k / (c)_k  x^k / k!
// RegularizedBeta(x, p, q): I_x(p, q), the regularized incomplete beta
// function, from which the t and F p-values are formed.
//
// Method (series): Abramowitz & Stegun 26.5.23,
//   I_x(p, q) = x^p (1 - x)^q / (p B(p, q)) * 2F1(p + q, 1; p + 1; x),
// with ln B(p, q) from LogGamma.  Each term is the previous one times
// a * b / c * x / k, evaluated left to right, after which a, b, c and k all
// grow by one; the loop counters are doubles.  The evaluation order is part
// of the result: the p-values are printed to eight decimals and a changed
// order can change the last one.
//
// Stop rule: the sum stops after the first term whose addition changes the
// partial sum by at most kSeriesTolerance (1e-9 in single precision); that
// term is included.  This is a stop on the size of the last term, not a bound
// on the neglected tail, so for x near 1 the result can be short by more than
// the tolerance (I_0.5(9.5, 9.5) comes out 0.49999992).
//
// Bound: near x = 1 the terms shrink like x^k, so the number of terms grows
// like 1/(1 - x): t = 0.05 with 1000 degrees of freedom needs 6.4 million
// terms, and t of order 1e-16 (means equal but for rounding) would need
// practically forever.  The series is therefore cut at kSeriesTermLimit terms
// and RegularizedBeta then evaluates I_x(p, q) by the continued fraction of
// Numerical Recipes (Press et al., 2nd ed., 6.4, modified Lentz method) with
// the symmetry I_x(p, q) = 1 - I_{1-x}(q, p), which converges in a few hundred
// steps there.  Below the bound the loop is the plain series, so the result
// is the same to the bit.
//
// Foreseen bound: for q < 1 (the t tests) the ratio of two terms,
// x (p + q + k - 1) / (p + k), is below 1, so the terms fall steadily, the
// partial sums stay below kSeriesTermLimit + 1 (where a double resolves
// steps of 5e-10), and the smallest term before the bound is the last,
//   x^K Gamma(p + q + K) Gamma(p + 1) / (Gamma(p + q) Gamma(p + 1 + K)),
// K = kSeriesTermLimit, taken in logarithms with std::lgamma.  When it
// exceeds 2 eps no term can meet the stop rule before the bound (rounding
// moves 3 million terms by a few parts in 1e9), so RegularizedBeta goes
// straight to the continued fraction: the result it would have reached after
// 3 million terms, at once.  Within that factor of 2 of the edge the test
// says no and the series runs as before.
//
// Cancel: the loops ask their CancelCheck every kCancelInterval terms.
//
// Range of the prefactor: for large p and q (an F test with both groups above
// about 500 values) x^p (1 - x)^q underflows while 1 / B(p, q) overflows; the
// product is then formed from logarithms instead.  Where both factors are
// ordinary numbers the product is taken as the plain formula gives it.
//
// Outside the domain: RegularizedBeta gives 0 for x <= 0 and 1 for x >= 1
// (t = 0 or the means equal but for rounding give x = 1 and p = 1); NaN
// stays NaN.
// IncompleteBetaSeries does not check its arguments; NaN stops it at once.
//
// RegularizedBetas evaluates several I_x(p, q) at once with their series
// advanced side by side: each series is one long chain of dependent
// divisions, and independent chains let the processor overlap them.  Each
// result has the same bits as RegularizedBeta's.
#include "stats/incomplete_beta.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "stats/constants.hpp"
#include "stats/log_gamma.hpp"

namespace morvane::stats {

namespace {

// The state of one beta series between passes of its loop.
struct BetaSeries {
  double a, b, c, x;
  double sum = 1.0;
  double previous = 0.0;
  double term = 1.0;
  double k = 1.0;
  double terms = 0.0;

  bool Running() const { return std::fabs(previous - sum) > kSeriesTolerance; }

  void Advance() {
    term = term * a * b / c * x / k;
    previous = sum;
    sum = sum + term;
    k = k + 1.0;
    a = a + 1.0;
    b = b + 1.0;
    c = c + 1.0;
    terms = terms + 1.0;
  }
};

}  // namespace

bool SeriesCertainToReachTermLimit(double x, double p, double q) {
  if (!(x > 0.0 && x < 1.0 && p > 0.0 && q > 0.0 && q < 1.0)) return false;
  constexpr double K = kSeriesTermLimit;
  const double logLastTerm =
      K * std::log(x) + std::lgamma(p + q + K) - std::lgamma(p + q) + std::lgamma(p + 1.0) - std::lgamma(p + 1.0 + K);
  return logLastTerm > std::log(2.0 * kSeriesTolerance);
}

SeriesSum IncompleteBetaSeries(double a, double b, double c, double x, double maxTerms, const CancelCheck& cancel) {
  BetaSeries s{a, b, c, x};
  CancelPoll poll(cancel);
  while (s.Running()) {
    if (s.terms >= maxTerms) return {s.sum, s.terms, false, false};
    if (poll.Stop()) return {s.sum, s.terms, false, true};
    s.Advance();
  }
  return {s.sum, s.terms, true, false};
}

namespace {

// Continued fraction for I_x(a, b) (Numerical Recipes 6.4, betacf), summed by
// the modified Lentz method; converges quickly for x < (a + 1) / (a + b + 2).
double BetaContinuedFraction(double a, double b, double x) {
  constexpr int kMaxSteps = 100000;
  constexpr double kEps = DBL_EPSILON;
  constexpr double kTiny = DBL_MIN / DBL_EPSILON;
  const double qab = a + b;
  const double qap = a + 1.0;
  const double qam = a - 1.0;
  double c = 1.0;
  double d = 1.0 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1.0 / d;
  double h = d;
  for (int step = 1; step <= kMaxSteps; ++step) {
    const double m = step;
    const double m2 = 2.0 * m;
    double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1.0) < kEps) break;
  }
  return h;
}

// ln(1 / B(p, q)) with the program's LogGamma, shared by both evaluations so
// that they rest on the same approximation.
double LogInverseBeta(double p, double q) { return LogGamma(p + q) - LogGamma(p) - LogGamma(q); }

double RegularizedBetaByContinuedFraction(double x, double p, double q) {
  const double logFront = LogInverseBeta(p, q) + p * std::log(x) + q * std::log1p(-x);
  if (x < (p + 1.0) / (p + q + 2.0)) return std::exp(logFront) * BetaContinuedFraction(p, q, x) / p;
  return 1.0 - std::exp(logFront) * BetaContinuedFraction(q, p, 1.0 - x) / q;
}

// I_x(p, q) from the summed series, or from the continued fraction when the
// series did not end within its bound.
double RegularizedBetaFromSeries(double x, double p, double q, const SeriesSum& s) {
  if (!s.converged) return RegularizedBetaByContinuedFraction(x, p, q);

  const double xp = std::pow(x, p);
  const double xq = std::pow(1.0 - x, q);
  const double v = s.value / p * xp * xq;
  const double logInverseBeta = LogInverseBeta(p, q);
  const double g = std::exp(logInverseBeta);
  if (std::isnormal(xp) && std::isnormal(xq) && std::isnormal(v) && std::isfinite(g)) return v * g;

  // One factor underflowed or overflowed: the same product in logarithms.
  return std::exp(std::log(s.value) - std::log(p) + p * std::log(x) + q * std::log1p(-x) + logInverseBeta);
}

bool InsideDomain(double x) { return x > 0.0 && x < 1.0; }

// 0 below the domain, 1 above it; NaN stays NaN.
double DomainEnd(double x) {
  if (std::isnan(x)) return x;
  return x >= 1.0 ? 1.0 : 0.0;
}

}  // namespace

double RegularizedBeta(double x, double p, double q) {
  if (!InsideDomain(x)) return DomainEnd(x);
  if (SeriesCertainToReachTermLimit(x, p, q)) return RegularizedBetaByContinuedFraction(x, p, q);
  return RegularizedBetaFromSeries(x, p, q, IncompleteBetaSeries(p + q, 1.0, p + 1.0, x));
}

namespace {

// N series side by side until each has met its stop rule or the bound, or
// the cancel check stops them all; `active` marks the series still to sum.
// A compile-time count of lanes lets the compiler unroll them.  False when
// cancelled.
template <std::size_t N>
bool SumSideBySide(std::array<BetaSeries, N>& series, std::array<bool, N> active, const CancelCheck& cancel) {
  CancelPoll poll(cancel);
  for (bool any = true; any;) {
    if (poll.Stop()) return false;
    any = false;
    for (std::size_t i = 0; i < N; ++i) {
      if (!active[i]) continue;
      if (!series[i].Running() || series[i].terms >= kSeriesTermLimit) {
        active[i] = false;
        continue;
      }
      series[i].Advance();
      any = true;
    }
  }
  return true;
}

template <std::size_t N>
bool RegularizedBetasOf(const BetaArguments* arguments, double* results, const CancelCheck& cancel) {
  std::array<BetaSeries, N> series{};
  std::array<bool, N> summed{};
  for (std::size_t i = 0; i < N; ++i) {
    const BetaArguments& arg = arguments[i];
    summed[i] = InsideDomain(arg.x) && !SeriesCertainToReachTermLimit(arg.x, arg.p, arg.q);
    series[i] = BetaSeries{arg.p + arg.q, 1.0, arg.p + 1.0, summed[i] ? arg.x : 0.0};
  }
  if (!SumSideBySide(series, summed, cancel)) {
    for (std::size_t i = 0; i < N; ++i) results[i] = std::numeric_limits<double>::quiet_NaN();
    return false;
  }
  for (std::size_t i = 0; i < N; ++i) {
    const BetaArguments& arg = arguments[i];
    const BetaSeries& s = series[i];
    if (!InsideDomain(arg.x)) {
      results[i] = DomainEnd(arg.x);
    } else if (!summed[i]) {
      results[i] = RegularizedBetaByContinuedFraction(arg.x, arg.p, arg.q);
    } else {
      results[i] = RegularizedBetaFromSeries(arg.x, arg.p, arg.q, {s.sum, s.terms, !s.Running(), false});
    }
  }
  return true;
}

}  // namespace

bool RegularizedBetas(std::span<const BetaArguments> arguments, std::span<double> results, const CancelCheck& cancel) {
  std::size_t i = 0;
  bool complete = true;
  for (; complete && i + 4 <= arguments.size(); i += 4)
    complete = RegularizedBetasOf<4>(&arguments[i], &results[i], cancel);
  if (!complete) {
    for (double& r : results) r = std::numeric_limits<double>::quiet_NaN();
    return false;
  }
  switch (arguments.size() - i) {
    case 3:
      return RegularizedBetasOf<3>(&arguments[i], &results[i], cancel);
    case 2:
      return RegularizedBetasOf<2>(&arguments[i], &results[i], cancel);
    case 1:
      return RegularizedBetasOf<1>(&arguments[i], &results[i], cancel);
    default:
      return true;
  }
}

}  // namespace morvane::stats
