#pragma once

#include <cstdint>

#include "stats/constants.hpp"

namespace morvane::stats {

// The verdict of a test at the 5 %, 1 % and 0.1 % levels.
enum class TestLabel : std::uint8_t {
  NotSignificant,  // "( N.S. )"
  P05,             // "(p<0.05)"
  P01,             // "(p<0.01)"
  P001,            // "(p<0.001)"
  Untestable,      // "(検定不能)"
};

// Labels from a statistic and three critical values, the highest level passed
// deciding: at least (>=) or strictly above (>) each critical value.
TestLabel LabelAtLeast(double statistic, double crit05, double crit01, double crit001);
TestLabel LabelAbove(double statistic, double crit05, double crit01, double crit001);

// The label of a statistic against the critical values critical(alpha) at the
// one-sided levels 0.0005, 0.005 and 0.025, highest level first, passing on
// equality; each critical value is computed only when its comparison is
// reached.
template <typename Critical>
TestLabel LabelByCriticalValues(double statistic, Critical critical) {
  if (statistic >= critical(kAlpha0005)) return TestLabel::P001;
  if (statistic >= critical(kAlpha005)) return TestLabel::P01;
  if (statistic >= critical(kAlpha025)) return TestLabel::P05;
  return TestLabel::NotSignificant;
}

}  // namespace morvane::stats
