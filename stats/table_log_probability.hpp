#pragma once

#include "stats/contingency_table.hpp"

namespace morvane::stats {

// ln of the hypergeometric probability of a 2x2 table of whole counts given
// its margins, R1! R2! C1! C2! / (N! a! b! c! d!), accurate also for
// counts near 10^9 (see table_log_probability.cpp).
double TableLogProbability(const Table2x2& table);

}  // namespace morvane::stats
