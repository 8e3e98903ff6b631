// ComputePairedReport(a, b): the analysis of paired samples on the
// differences B - A: descriptive statistics of A, B and B - A, the three
// histograms, the normality check of the differences, the paired t test and
// the Wilcoxon signed-rank test, with the advice of each section.
//
// Order: the guards first (fewer than 4 pairs; group A or B whose values are
// all equal, the variance of exactly 0 of the procedure), then the
// ranges and histograms of A and B, the differences, their range and
// histogram, the statistics of the three rows, the normality check, the t
// test and the signed-rank test.
//
// Differences: each is rounded to four decimals before anything uses it;
// every statistic of B - A and the ranking work on those numbers, not on the
// raw subtraction (0.3 - 0.1 is 0.19999999999999998, its difference 0.2).
//
// t = 0 (a mean difference of 0, or every difference equal): the report
// marks the stop and is filled all the same, as the printed page shows every
// section of such data; its p is 1 and its label "( N.S. )".
#include "parvia/paired_report.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "parvia/paired_advice.hpp"
#include "parvia/paired_differences.hpp"
#include "stats/sample_summary.hpp"

namespace morvane::parvia {
namespace {

constexpr std::size_t kMinimumPairs = 4;

SampleRow RowOf(std::span<const double> values) {
  const stats::SampleSummary s = stats::SummarizeSample(values);
  const stats::ValueRange range = stats::GroupRange(values);
  return {s.n, s.mean, s.sd, s.se, range.min, range.max};
}

// The range of the differences; all of them 0 would give a range of no
// width at 0, which is widened to the larger group maximum.
stats::ValueRange DifferenceRange(std::span<const double> differences, double groupsMax) {
  stats::ValueRange range = stats::GroupRange(differences);
  if (range.min == 0.0 && range.max == 0.0) range.max = groupsMax;
  return range;
}

// A group whose values are all equal, whatever variance the rounding leaves
// it (six values of 0.1 have one of about 2e-34); or a computed variance of
// exactly 0, which deviations whose squares underflow could give.
bool WithoutSpread(std::span<const double> values) {
  return stats::AllEqual(values) || stats::SummarizeSample(values).var == 0.0;
}

PairedReport Cancelled(PairedReport& r) {
  r.stop = PairedStop::Cancelled;
  return std::move(r);
}

}  // namespace

PairedReport ComputePairedReport(std::span<const double> a, std::span<const double> b,
                                 const stats::CancelCheck& cancel) {
  // A pair needs both values; a longer group's surplus has no partner.
  const std::size_t pairs = std::min(a.size(), b.size());
  a = a.first(pairs);
  b = b.first(pairs);
  PairedReport r;
  r.n = static_cast<double>(a.size());
  if (a.size() < kMinimumPairs || b.size() < kMinimumPairs) {
    r.stop = PairedStop::TooFewPairs;
    return r;
  }
  if (WithoutSpread(a) || WithoutSpread(b)) {
    r.stop = PairedStop::ZeroVariance;
    return r;
  }

  r.commonRange = stats::CommonRange(a, b);
  r.histogramA = stats::HistogramClasses(a, r.commonRange.min, r.commonRange.max);
  r.histogramB = stats::HistogramClasses(b, r.commonRange.min, r.commonRange.max);

  r.differences = PairedDifferences(a, b);
  r.differenceRange = DifferenceRange(r.differences, r.commonRange.max);
  r.histogramDifference = stats::HistogramClasses(r.differences, r.differenceRange.min, r.differenceRange.max);

  r.rows[kRowA] = RowOf(a);
  r.rows[kRowB] = RowOf(b);
  r.rows[kRowDifference] = RowOf(r.differences);

  r.normality = stats::NormalityCheck(r.differences, cancel);
  if (r.normality.cancelled) return Cancelled(r);
  r.normalityClass = stats::NormalityClass(r.normality.skewLabel, r.normality.kurtLabel);
  r.normalityAdvice = ResolveAdvice(SelectNormalityAdvice(r.normalityClass), r.normality.skewLabel);

  r.pairedT = stats::PairedTTest(r.differences, cancel);
  if (r.pairedT.cancelled) return Cancelled(r);
  r.pairedTAdvice = ResolveAdvice(SelectPairedTAdvice(r.normalityClass, r.pairedT.label), r.pairedT.label);
  if (r.pairedT.t == 0.0) r.stop = PairedStop::ZeroT;

  r.signedRank = stats::SignedRankTest(r.differences, cancel);
  if (r.signedRank.cancelled) return Cancelled(r);
  r.signedRankAdvice = ResolveAdvice(SelectSignedRankAdvice(r.signedRank.label), r.signedRank.label);
  return r;
}

}  // namespace morvane::parvia
