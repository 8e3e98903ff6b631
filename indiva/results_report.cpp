// ComputeResults(a, b): Indiva's comparison of two independent samples, in
// the order of its procedure: the refusal of too few values, the descriptive
// statistics, the refusal of a zero variance, the histogram classes over the
// common range, the F test, the refusal of equal means, the t tests, the
// rank-sum test, the normality of each group and the advice of each section.
// Each test is the numeric library's own; what is computed before a refusal
// stays in the report.
//
// A zero variance is refused when a group's values are all equal, not only
// for a computed variance of 0 (six values of 0.1 have a variance of 2e-34 by
// rounding); equal means are refused for t = 0, which would make every
// p-value series meaningless.
#include "indiva/results_report.hpp"

#include <cstddef>

#include "stats/f_test.hpp"
#include "stats/independent_t_tests.hpp"
#include "stats/rank_sum_test.hpp"
#include "stats/sample_summary.hpp"

namespace morvane::indiva {
namespace {

constexpr std::size_t kMinimumCount = 4;

bool TooFewValues(std::span<const double> a, std::span<const double> b) {
  return a.size() < kMinimumCount || b.size() < kMinimumCount;
}

void KeepSummaries(ResultsReport& r, const stats::SampleSummary& a, const stats::SampleSummary& b) {
  r.meanA = a.mean, r.varA = a.var, r.sdA = a.sd, r.seA = a.se;
  r.meanB = b.mean, r.varB = b.var, r.sdB = b.sd, r.seB = b.se;
}

// A variance of exactly 0 with unequal values needs deviations whose squares
// underflow; it is refused too, as it cannot be divided by.
bool ZeroVariance(std::span<const double> a, std::span<const double> b, const ResultsReport& r) {
  return stats::AllEqual(a) || stats::AllEqual(b) || r.varA == 0.0 || r.varB == 0.0;
}

void KeepHistograms(ResultsReport& r, std::span<const double> a, std::span<const double> b) {
  const stats::ValueRange range = stats::CommonRange(a, b);
  r.rangeMin = range.min;
  r.rangeMax = range.max;
  r.histogramA = stats::HistogramClasses(a, r.rangeMin, r.rangeMax);
  r.histogramB = stats::HistogramClasses(b, r.rangeMin, r.rangeMax);
}

void KeepFTest(ResultsReport& r, const stats::FTestResult& f) {
  r.F = f.F, r.dfNum = f.dfNum, r.dfDen = f.dfDen;
  r.labelF = f.label;
  r.pF = f.p;
}

void KeepTTests(ResultsReport& r, const stats::IndependentTTests& t) {
  r.tStudent = t.student.t, r.dfStudent = t.student.df, r.labelStudent = t.student.label;
  r.pStudent = t.student.p;
  r.tWelch = t.welch.t, r.dfWelch = t.welch.df, r.labelWelch = t.welch.label;
  r.pWelch = t.welch.p;
}

void KeepRankSumTest(ResultsReport& r, const stats::RankSumResult& w) {
  r.nSmall = w.nSmall, r.nOther = w.nOther, r.rankSumR = w.rankSum;
  r.rankApproximate = w.approximate;
  r.zRank = w.z;
  r.labelRank = w.label;
  r.pRank = w.p;
}

void KeepNormality(ResultsReport& r, std::span<const double> a, std::span<const double> b) {
  r.normalityA = stats::NormalityCheck(a);
  r.normalityB = stats::NormalityCheck(b);
  const TestLabel skewA = r.normalityA.skewLabel, kurtA = r.normalityA.kurtLabel;
  const TestLabel skewB = r.normalityB.skewLabel, kurtB = r.normalityB.kurtLabel;
  r.normalityAdviceRule = stats::NormalityAdviceRule(skewA, kurtA, skewB, kurtB);
  r.normalityClass = stats::NormalityClass(skewA, kurtA, skewB, kurtB);
  r.varianceVerdict = stats::VarianceVerdict(r.labelF);
}

void ChooseAdvice(ResultsReport& r) {
  r.normalityAdvice = ResolveAdvice(SelectNormalityAdvice(r.normalityAdviceRule), TestLabel::NotSignificant);
  r.varianceAdvice = ResolveAdvice(SelectVarianceAdvice(r.normalityClass, r.labelF), r.labelF);
  r.studentAdvice =
      ResolveAdvice(SelectStudentAdvice(r.normalityClass, r.varianceVerdict, r.labelStudent), r.labelStudent);
  r.welchAdvice = ResolveAdvice(SelectWelchAdvice(r.normalityClass, r.varianceVerdict, r.labelWelch), r.labelWelch);
  r.rankSumAdvice = ResolveAdvice(SelectRankSumAdvice(r.labelRank), r.labelRank);
}

}  // namespace

ResultsReport ComputeResults(std::span<const double> a, std::span<const double> b) {
  ResultsReport r;
  r.nA = static_cast<double>(a.size());
  r.nB = static_cast<double>(b.size());
  if (TooFewValues(a, b)) {
    r.refusal = Refusal::TooFewValues;
    return r;
  }

  const stats::SampleSummary summaryA = stats::SummarizeSample(a);
  const stats::SampleSummary summaryB = stats::SummarizeSample(b);
  KeepSummaries(r, summaryA, summaryB);
  if (ZeroVariance(a, b, r)) {
    r.refusal = Refusal::ZeroVariance;
    return r;
  }

  KeepHistograms(r, a, b);
  KeepFTest(r, stats::FTest(summaryA, summaryB));
  const stats::IndependentTTests t = stats::StudentAndWelchTTests(summaryA, summaryB);
  KeepTTests(r, t);
  if (t.student.t == 0.0) {
    r.refusal = Refusal::EqualMeans;
    return r;
  }

  KeepRankSumTest(r, stats::RankSumTest(a, b));
  KeepNormality(r, a, b);
  ChooseAdvice(r);
  return r;
}

}  // namespace morvane::indiva
