#pragma once

#include <span>

namespace morvane::stats {

// Outcome of a bounded power series: its sum, the number of terms added after
// the leading 1, and whether the stop rule was met within the bound.
struct SeriesSum {
  double value = 0.0;
  double terms = 0.0;
  bool converged = false;
};

// Bound on the number of terms of IncompleteBetaSeries.  A series that has not
// met its stop rule by then is finished by RegularizedBeta's continued
// fraction instead.
inline constexpr double kSeriesTermLimit = 3'000'000.0;

// The Gauss hypergeometric series 2F1(a, b; c; x), 0 <= x < 1, summed until
// two partial sums differ by at most kSeriesTolerance, or until maxTerms terms
// have been added (then converged is false).  See incomplete_beta.cpp.
SeriesSum IncompleteBetaSeries(double a, double b, double c, double x, double maxTerms = kSeriesTermLimit);

// The regularized incomplete beta function I_x(p, q) for x in [0, 1], p, q > 0.
double RegularizedBeta(double x, double p, double q);

// Several I_x(p, q) at once, each the same as RegularizedBeta gives, in less
// time than one after the other.  results has the size of arguments.
struct BetaArguments {
  double x, p, q;
};
void RegularizedBetas(std::span<const BetaArguments> arguments, std::span<double> results);

}  // namespace morvane::stats
