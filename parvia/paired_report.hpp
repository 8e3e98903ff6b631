#pragma once
// The paired report: everything Parvia's window and its printed page show of
// one calculation on the pairs (A, B).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "parvia/paired_advice.hpp"
#include "stats/cancel_check.hpp"
#include "stats/histogram_classes.hpp"
#include "stats/normality_check.hpp"
#include "stats/paired_t_test.hpp"
#include "stats/signed_rank_test.hpp"

namespace morvane::parvia {

// Where the calculation stops on the window.
enum class PairedStop : std::uint8_t {
  None,
  TooFewPairs,   // fewer than 4 pairs: only n is filled
  ZeroVariance,  // group A or B has a single value: only n is filled
  ZeroT,         // t = 0: every field is filled, but the window stops after
                 // the t statistic (no p, no advice of the t test, no
                 // signed-rank section); the printed page shows them all
  Cancelled,     // the cancel check stopped a long pass; nothing is meaningful
};

// One row of the descriptive statistics.
struct SampleRow {
  double n = 0.0;
  double mean = 0.0;
  double sd = 0.0;  // sqrt(sum of squared deviations / (n - 1)), 0 without spread
  double se = 0.0;  // sd / sqrt(n)
  double min = 0.0;
  double max = 0.0;
};

inline constexpr std::size_t kRowA = 0, kRowB = 1, kRowDifference = 2;

struct PairedReport {
  PairedStop stop = PairedStop::None;
  double n = 0.0;  // number of pairs

  // B - A of each pair, four decimals (see paired_differences.hpp).
  std::vector<double> differences;

  // Rows A, B and B - A (kRowA, kRowB, kRowDifference).
  std::array<SampleRow, 3> rows{};

  // Histograms of A and B over their common range; of B - A over its own
  // range, which is 0 to the larger maximum of A and B when every difference
  // is 0.  A range of zero width puts every value into the first class; its
  // labels min, (min + max) / 2 and max are then one value.
  stats::ValueRange commonRange;
  stats::HistogramCounts histogramA, histogramB;
  stats::ValueRange differenceRange;
  stats::HistogramCounts histogramDifference;

  // Normality of the differences (zero differences included) and its class:
  // 1 normal, 2 only the kurtosis significant, 3 skewed.
  stats::NormalityResult normality;
  int normalityClass = 0;

  stats::PairedTResult pairedT;        // on all n differences
  stats::SignedRankResult signedRank;  // on the non-zero differences

  // The advice of sections (2), (3) and (4), LevelWords written in.
  Advice normalityAdvice, pairedTAdvice, signedRankAdvice;
};

// The paired calculation of groups A and B of equal size, pair i being
// (a[i], b[i]) (see paired_report.cpp).  `cancel` is asked inside the long
// passes (normality sums, ranking, t series); the printed page passes none.
PairedReport ComputePairedReport(std::span<const double> a, std::span<const double> b,
                                 const stats::CancelCheck& cancel = {});

}  // namespace morvane::parvia
