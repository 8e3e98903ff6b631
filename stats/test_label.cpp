// LabelAtLeast, LabelAbove: the verdict of a statistic against critical
// values at the 5 %, 1 % and 0.1 % levels; the tests are made in that order
// and each level passed overrides the one before, so the highest level
// passed decides.  Whether a statistic equal to a critical value passes it
// differs between the tests that use them (the rank-sum z passes on equality,
// the skewness and kurtosis z do not), hence the two forms.  The texts of the
// labels belong to the programs that show them.
#include "stats/test_label.hpp"

namespace morvane::stats {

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
