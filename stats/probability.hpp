// Probabilities as they are shown.
//
// The series forms of the p-values can leave [0, 1] by rounding: the normal
// tail 2(1 - Phi(z)) comes out near -1e-14 beyond |z| of about 7.75, and the
// beta series a few units of 1e-9 above 1 for t close to 0.  Every p-value is
// passed through ClampProbability before it is formatted.
#pragma once

namespace morvane::stats {

// p limited to [0, 1], a negative zero made +0 so that no "-0" is shown; NaN
// is returned unchanged so that it stays visible.
inline double ClampProbability(double p) {
  if (p <= 0.0) return 0.0;
  if (p > 1.0) return 1.0;
  return p;
}

}  // namespace morvane::stats
