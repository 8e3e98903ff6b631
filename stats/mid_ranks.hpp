#pragma once

#include <span>
#include <vector>

#include "stats/cancel_check.hpp"

namespace morvane::stats {

// Values closer than this to the first (smallest) value of a tie group share
// its rank: 0.00001 in single precision.
inline constexpr double kTieTolerance = static_cast<double>(0.00001f);

// The ranks of a list of values; empty when a cancel check stopped the
// ranking (cancelled).
struct MidRanksResult {
  std::vector<double> ranks;
  bool cancelled = false;
};

// The rank of each value among all of them, tied values sharing their mid-rank
// (see mid_ranks.cpp).  ranks[i] belongs to values[i].
MidRanksResult MidRanks(std::span<const double> values, const CancelCheck& cancel = {});

// The same for the values of `first` followed by those of `second`, as if they
// stood in one list (two groups ranked together).
MidRanksResult MidRanks(std::span<const double> first, std::span<const double> second, const CancelCheck& cancel = {});

}  // namespace morvane::stats
