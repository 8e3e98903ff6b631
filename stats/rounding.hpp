// Conversions of a real to a whole number, as the programs store them.
//
// A real used as an index or a count is rounded half away from zero; a real
// stored into a 16-bit variable (a bar height in pixels) is rounded half to
// even.  Both are written out here rather than left to std::nearbyint so that
// the result does not depend on the floating-point rounding mode in force.
#pragma once

#include <cmath>

namespace morvane::stats {

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline double RoundHalfAwayFromZero(double x) { return std::round(x); }

// Nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2).  Non-finite input is returned unchanged.
inline double RoundHalfEven(double x) {
  const double lower = std::floor(x);
  const double diff = x - lower;  // exact for every finite double
  if (diff < 0.5) return lower;
  if (diff > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace morvane::stats
