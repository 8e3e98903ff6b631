// SignedRankCritical05, SignedRankCritical01: critical values of the smaller
// signed-rank sum T for m = 1..20 non-zero differences, two-sided 5 % and
// 1 % (Wilcoxon, Biometrics Bulletin 1, 1945).  Each entry is the largest T
// whose exact two-sided probability 2 P(T <= t) under the null distribution
// without ties is at most the level; the tests check every entry and the one
// above it against that distribution.  Index 0
// stands for no non-zero difference and holds -1 like the other sizes too
// small for a decision.
#include "stats/signed_rank_tables.hpp"

namespace morvane::stats {

const SignedRankTable SignedRankCritical05 = {-1, -1, -1, -1, -1, -1, 0,  2,  3,  5, 8,
                                              10, 13, 17, 21, 25, 29, 34, 40, 46, 52};

const SignedRankTable SignedRankCritical01 = {-1, -1, -1, -1, -1, -1, -1, -1, 0,  1, 3,
                                              5,  7,  9,  12, 15, 19, 23, 27, 32, 37};

}  // namespace morvane::stats
