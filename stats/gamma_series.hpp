#pragma once

#include "stats/cancel_check.hpp"
#include "stats/series_sum.hpp"

namespace morvane::stats {

// The confluent hypergeometric series 1F1(a; c; x), x >= 0, summed until two
// partial sums differ by at most kSeriesTolerance.  The value is +inf, not
// converged, once the partial sums leave the range of a double (x above about
// 709 for a = 1, c = 1.5).
SeriesSum GammaSeries(double a, double c, double x, const CancelCheck& cancel = {});

// e^-x 1F1(a; c; x) for a, c > 0 and x >= 0: finite for every x, for the
// range in which GammaSeries itself overflows.
double GammaSeriesScaled(double a, double c, double x);

}  // namespace morvane::stats
