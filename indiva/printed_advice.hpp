#pragma once
// The advice of each report section as the printed page sets it: the rows of
// the window, except some rows of sections (3) to (5) that the page wraps at
// its own line length or prints in another colour.

#include "indiva/results_report.hpp"

namespace morvane::indiva {

enum class AdviceSection { Normality, Variance, Student, Welch, RankSum };

Advice PrintedAdvice(const ResultsReport& r, AdviceSection section);

}  // namespace morvane::indiva
