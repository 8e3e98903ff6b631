#pragma once

#include <cstdint>
#include <string_view>

namespace morvane::stats {

// The verdict of a test at the 5 %, 1 % and 0.1 % levels.
enum class TestLabel : std::uint8_t {
  NotSignificant,  // "( N.S. )"
  P05,             // "(p<0.05)"
  P01,             // "(p<0.01)"
  P001,            // "(p<0.001)"
  Untestable,      // "(検定不能)"
};

// The label as it is drawn and printed.
std::string_view TestLabelText(TestLabel label);

// The level named in a verdict sentence: "５％", "１％" or "0.1%" for a
// significant label; empty for the others.
std::string_view LevelWord(TestLabel label);

// Labels from a statistic and three critical values, the highest level passed
// deciding: at least (>=) or strictly above (>) each critical value.
TestLabel LabelAtLeast(double statistic, double crit05, double crit01, double crit001);
TestLabel LabelAbove(double statistic, double crit05, double crit01, double crit001);

}  // namespace morvane::stats
