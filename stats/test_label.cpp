// TestLabelText, LevelWord: the texts of a test's verdict.
// LabelAtLeast, LabelAbove: the verdict of a statistic against critical
// values at the 5 %, 1 % and 0.1 % levels; the tests are made in that order
// and each level passed overrides the one before, so the highest level
// passed decides.  Whether a statistic equal to a critical value passes it
// differs between the tests that use them (the rank-sum z passes on equality,
// the skewness and kurtosis z do not), hence the two forms.
// Texts are UTF-8; they are converted to code page 932 where they are drawn.
#include "stats/test_label.hpp"

namespace morvane::stats {

std::string_view TestLabelText(TestLabel label) {
  switch (label) {
    case TestLabel::NotSignificant:
      return "( N.S. )";
    case TestLabel::P05:
      return "(p<0.05)";
    case TestLabel::P01:
      return "(p<0.01)";
    case TestLabel::P001:
      return "(p<0.001)";
    case TestLabel::Untestable:
      return "(検定不能)";
  }
  return {};
}

std::string_view LevelWord(TestLabel label) {
  switch (label) {
    case TestLabel::P05:
      return "５％";
    case TestLabel::P01:
      return "１％";
    case TestLabel::P001:
      return "0.1%";
    case TestLabel::NotSignificant:
    case TestLabel::Untestable:
      return {};
  }
  return {};
}

TestLabel LabelAtLeast(double statistic, double crit05, double crit01, double crit001) {
  TestLabel label = TestLabel::NotSignificant;
  if (statistic >= crit05) label = TestLabel::P05;
  if (statistic >= crit01) label = TestLabel::P01;
  if (statistic >= crit001) label = TestLabel::P001;
  return label;
}

TestLabel LabelAbove(double statistic, double crit05, double crit01, double crit001) {
  TestLabel label = TestLabel::NotSignificant;
  if (statistic > crit05) label = TestLabel::P05;
  if (statistic > crit01) label = TestLabel::P01;
  if (statistic > crit001) label = TestLabel::P001;
  return label;
}

}  // namespace morvane::stats
