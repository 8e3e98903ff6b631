#pragma once
// The texts of a test's verdict that every calculating program writes: the
// label after a statistic and the level named in a verdict sentence. UTF-8
// here; drawn and printed as code page 932.

#include <string_view>

#include "stats/test_label.hpp"
#include "suite/texts.hpp"

namespace morvane::suite {

// The label as it is drawn and printed.
constexpr std::string_view TestLabelText(stats::TestLabel label) {
  switch (label) {
    case stats::TestLabel::NotSignificant:
      return "( N.S. )";
    case stats::TestLabel::P05:
      return "(p<0.05)";
    case stats::TestLabel::P01:
      return "(p<0.01)";
    case stats::TestLabel::P001:
      return "(p<0.001)";
    case stats::TestLabel::Untestable:
      return "(検定不能)";
  }
  return {};
}

// The level named in a verdict sentence: "５％", "１％" or "0.1%" for a
// significant label; empty for the others.
constexpr std::string_view LevelWord(stats::TestLabel label) {
  switch (label) {
    case stats::TestLabel::P05:
      return texts::level05;
    case stats::TestLabel::P01:
      return texts::level01;
    case stats::TestLabel::P001:
      return "0.1%";
    case stats::TestLabel::NotSignificant:
    case stats::TestLabel::Untestable:
      return {};
  }
  return {};
}

}  // namespace morvane::suite
