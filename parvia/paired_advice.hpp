#pragma once
// The advice sentences of the paired report: on the normality of the
// differences, after the paired t test and after the signed-rank test.

#include <array>

#include "stats/advice.hpp"
#include "stats/test_label.hpp"

namespace morvane::parvia {

// The tables, in the order in which their rows are tried.  Font sizes are
// the window's, in pixels.
extern const std::array<stats::AdviceRow, 3> NormalityAdvice;   // by normality class 1..3
extern const std::array<stats::AdviceRow, 6> PairedTAdvice;     // by normality class and tLabel
extern const std::array<stats::AdviceRow, 3> SignedRankAdvice;  // by srLabel

// The row that applies.
const stats::AdviceRow& SelectNormalityAdvice(int normalityClass);
const stats::AdviceRow& SelectPairedTAdvice(int normalityClass, stats::TestLabel tLabel);
const stats::AdviceRow& SelectSignedRankAdvice(stats::TestLabel srLabel);

}  // namespace morvane::parvia
