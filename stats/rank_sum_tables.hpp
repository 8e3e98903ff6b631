#pragma once

#include <array>
#include <cstdint>

namespace morvane::stats {

// Critical values of the two-sided Wilcoxon rank-sum test, indexed
// [size of the smaller group][size of the other group], 0..25 each.  A cell
// holds the largest rank sum of the smaller group (or its mirror value) that
// is still significant; 0 marks sizes without a critical value.  Only cells
// with 2 <= s <= l <= 20 are filled.
using RankSumTable = std::array<std::array<std::int16_t, 26>, 26>;

extern const RankSumTable RankSumCritical05;  // two-sided 5 %
extern const RankSumTable RankSumCritical01;  // two-sided 1 %

}  // namespace morvane::stats
