#pragma once

namespace morvane::stats {

// P[X > x], X ~ chi-square with one degree of freedom, as the suite's series
// gives it (see chi_square_tail_1df.cpp).
double ChiSquareTail1Df(double x);

}  // namespace morvane::stats
