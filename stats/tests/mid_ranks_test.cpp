#include "stats/mid_ranks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace morvane::stats {
namespace {

// Ranking by repeated selection of the smallest unranked value, quadratic in
// n: the reference for the sorting implementation.
std::vector<double> SelectionMidRanks(const std::vector<double>& values) {
  const std::size_t n = values.size();
  std::vector<bool> ranked(n, false);
  std::vector<double> ordinal(n, 0.0);
  double previousValue = 10'000'000'000.0;
  double groupRank = 0.0;
  for (std::size_t r = 1; r <= n; ++r) {
    double smallest = 10'000'000'000.0;
    std::size_t pick = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!ranked[i] && values[i] < smallest) {
        smallest = values[i];
        pick = i;
      }
    }
    if (std::fabs(smallest - previousValue) < kTieTolerance) {
      ordinal[pick] = groupRank;
    } else {
      groupRank = static_cast<double>(r);
      ordinal[pick] = groupRank;
      previousValue = smallest;
    }
    ranked[pick] = true;
  }
  std::vector<double> ranks(n);
  for (std::size_t i = 0; i < n; ++i) {
    double m = 0.0;
    for (std::size_t j = 0; j < n; ++j)
      if (ordinal[j] == ordinal[i]) m += 1.0;
    ranks[i] = (2.0 * ordinal[i] + m - 1.0) / 2.0;
  }
  return ranks;
}

TEST(MidRanks, GivesTiedValuesTheMeanOfTheirRanks) {
  struct Case {
    std::vector<double> values, ranks;
  };
  const Case cases[] = {
      {{3, 3, 5, 3, 4}, {2, 2, 5, 2, 4}},  // A = 3, 3, 5 and B = 3, 4
      {{1, 1, 1, 2, 1, 2, 2, 2}, {2.5, 2.5, 2.5, 6.5, 2.5, 6.5, 6.5, 6.5}},
      {{1.0, 1.000008, 1.000016}, {1.5, 1.5, 3}},  // ties judged against the first of a group
      {{2.0, 1.0, 1.0000099, 0.5}, {4, 2.5, 2.5, 1}},
      {{1.0, 1.00001}, {1, 2}},  // 0.00001 apart is not a tie
      {{7.0}, {1}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MidRanks(c.values).ranks, c.ranks);
}

TEST(MidRanks, AgreesWithRankingBySelectionOnRandomDataWithTies) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> size(1, 60);
  std::uniform_int_distribution<int> level(0, 12);
  std::uniform_int_distribution<int> jitter(-3, 3);
  for (int round = 0; round < 300; ++round) {
    std::vector<double> values(static_cast<std::size_t>(size(rng)));
    // Few distinct levels for exact ties, and offsets of a few 0.000004
    // for chains of near-ties that straddle the tolerance.
    for (double& v : values) v = level(rng) * 0.5 + jitter(rng) * 0.000004;
    const std::vector<double> expected = SelectionMidRanks(values);
    EXPECT_EQ(MidRanks(values).ranks, expected) << "round " << round;
    // The same list handed over as two groups.
    const auto cut = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 3);
    EXPECT_EQ(MidRanks(std::vector<double>(values.begin(), cut), std::vector<double>(cut, values.end())).ranks,
              expected)
        << "round " << round;
  }
}

}  // namespace
}  // namespace morvane::stats
