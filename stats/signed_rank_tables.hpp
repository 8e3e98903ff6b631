#pragma once

#include <array>

namespace morvane::stats {

// Critical values of the two-sided Wilcoxon signed-rank test, indexed by the
// number m of non-zero differences 0..20: the largest T still significant,
// or -1 where the table gives no decision (m < 6 at 5 %, m < 8 at 1 %).
using SignedRankTable = std::array<double, 21>;

extern const SignedRankTable SignedRankCritical05;  // two-sided 5 %
extern const SignedRankTable SignedRankCritical01;  // two-sided 1 %

}  // namespace morvane::stats
