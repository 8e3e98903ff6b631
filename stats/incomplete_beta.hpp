#pragma once

#include <span>

#include "stats/cancel_check.hpp"
#include "stats/series_sum.hpp"

namespace morvane::stats {

// Bound on the number of terms of IncompleteBetaSeries.  A series that has not
// met its stop rule by then is finished by RegularizedBeta's continued
// fraction instead.
inline constexpr double kSeriesTermLimit = 3'000'000.0;

// The Gauss hypergeometric series 2F1(a, b; c; x), 0 <= x < 1, summed until
// two partial sums differ by at most kSeriesTolerance, or until maxTerms terms
// have been added (then converged is false).  See incomplete_beta.cpp.
SeriesSum IncompleteBetaSeries(double a, double b, double c, double x, double maxTerms = kSeriesTermLimit,
                               const CancelCheck& cancel = {});

// Whether the series of I_x(p, q), 2F1(p + q, 1; p + 1; x), is certain not to
// meet its stop rule within kSeriesTermLimit terms; RegularizedBeta then takes
// the continued fraction at once (see incomplete_beta.cpp).  False where it
// cannot be sure.
bool SeriesCertainToReachTermLimit(double x, double p, double q);

// The regularized incomplete beta function I_x(p, q) for x in [0, 1], p, q > 0.
double RegularizedBeta(double x, double p, double q);

// Several I_x(p, q) at once, each the same as RegularizedBeta gives, in less
// time than one after the other.  results has the size of arguments.  False
// when the cancel check stopped the series; the results are then NaN.
struct BetaArguments {
  double x, p, q;
};
bool RegularizedBetas(std::span<const BetaArguments> arguments, std::span<double> results,
                      const CancelCheck& cancel = {});

}  // namespace morvane::stats
