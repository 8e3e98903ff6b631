#pragma once

namespace morvane::stats {

// The confluent hypergeometric series 1F1(a; c; x), x >= 0, summed until two
// partial sums differ by at most kSeriesTolerance.  +inf once the partial sums
// leave the range of a double (x above about 709 for a = 1, c = 1.5).
double GammaSeries(double a, double c, double x);

// e^-x 1F1(a; c; x) for a, c > 0 and x >= 0: finite for every x, for the
// range in which GammaSeries itself overflows.
double GammaSeriesScaled(double a, double c, double x);

}  // namespace morvane::stats
