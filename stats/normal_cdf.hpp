#pragma once

namespace morvane::stats {

// The standard normal distribution function Phi(z), z >= 0 (see normal_cdf.cpp).
double NormalCdf(double z);

// The two-sided tail 2 (1 - Phi(|z|)) in [0, 1]; 0 where the plain series
// of Phi leaves the range of a double (|z| above about 37.4).
double NormalTwoSidedP(double z);

}  // namespace morvane::stats
