#pragma once
// The values of one calculation of Indiva, assembled from the tests of the
// numeric library: what the report on the window and the printed page show.

#include <cstdint>
#include <span>

#include "indiva/advice.hpp"
#include "stats/histogram_classes.hpp"
#include "stats/normality_check.hpp"
#include "stats/test_label.hpp"

namespace morvane::indiva {

// Why a calculation stopped; the window shows each at its own place.
enum class Refusal : std::uint8_t {
  None,
  TooFewValues,  // a group with fewer than 4 values: nothing is filled but nA, nB
  ZeroVariance,  // a group whose values are all equal: descriptive statistics filled
  EqualMeans,    // equal means: statistics, range, histograms and the F test filled
};

// Everything the report of a two-sample comparison draws.  Counts and degrees
// of freedom are doubles, as the statistics are formed from them.  Every p
// field is two-sided and already limited to [0, 1].
struct ResultsReport {
  Refusal refusal = Refusal::None;

  // Descriptive statistics; variance unbiased (n - 1), se = sd / sqrt(n).
  double nA = 0.0, nB = 0.0;
  double meanA = 0.0, meanB = 0.0;
  double varA = 0.0, varB = 0.0;
  double sdA = 0.0, sdB = 0.0;
  double seA = 0.0, seB = 0.0;

  // Histograms, both over the common range.
  double rangeMin = 0.0, rangeMax = 0.0;
  stats::HistogramCounts histogramA, histogramB;

  // F test of the variances: larger over smaller (B's on top when equal).
  double F = 0.0, dfNum = 0.0, dfDen = 0.0;
  TestLabel labelF = TestLabel::NotSignificant;
  double pF = 0.0;

  // Student's t test (|t|) and Welch's (|t|, degrees of freedom floored).
  double tStudent = 0.0, dfStudent = 0.0;
  TestLabel labelStudent = TestLabel::NotSignificant;
  double pStudent = 0.0;
  double tWelch = 0.0, dfWelch = 0.0;
  TestLabel labelWelch = TestLabel::NotSignificant;
  double pWelch = 0.0;

  // Wilcoxon rank-sum test of the smaller group (A when the sizes are equal).
  double nSmall = 0.0, nOther = 0.0;
  double rankSumR = 0.0;
  bool rankApproximate = false;  // nOther > 20: normal approximation, p shown
  double zRank = 0.0;            // 0 in the exact (table) branch
  TestLabel labelRank = TestLabel::NotSignificant;
  double pRank = 0.0;  // 1 in the exact branch, where it is not shown

  // Normality of each group and the decisions drawn from the labels.
  stats::NormalityResult normalityA, normalityB;
  int normalityAdviceRule = 0;  // 1..5
  int normalityClass = 0;       // 1..3
  int varianceVerdict = 0;      // 1 equal, 2 unequal

  // The advice of each section, its LevelWord already written in.
  Advice normalityAdvice, varianceAdvice, studentAdvice, welchAdvice, rankSumAdvice;
};

// The comparison of groups A and B (see results_report.cpp).
ResultsReport ComputeResults(std::span<const double> a, std::span<const double> b);

}  // namespace morvane::indiva
