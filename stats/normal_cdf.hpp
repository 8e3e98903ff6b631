#pragma once

namespace morvane::stats {

// The standard normal distribution function Phi(z), z >= 0 (see normal_cdf.cpp).
double NormalCdf(double z);

}  // namespace morvane::stats
