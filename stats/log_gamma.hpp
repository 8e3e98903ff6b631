#pragma once

namespace morvane::stats {

// ln Gamma(x) for x > 0 by Abramowitz & Stegun 6.1.36 (see log_gamma.cpp).
double LogGamma(double x);

}  // namespace morvane::stats
