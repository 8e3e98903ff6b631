#pragma once

#include <span>

namespace morvane::stats {

// The descriptive statistics of one sample.  Counts are doubles, as the
// statistics are formed from them.
struct SampleSummary {
  double n = 0.0;
  double mean = 0.0;
  double var = 0.0;  // unbiased: sum of squared deviations / (n - 1)
  double sd = 0.0;
  double se = 0.0;  // sd / sqrt(n)
};

// See sample_summary.cpp.
SampleSummary SummarizeSample(std::span<const double> values);

// Whether every value equals the first (true for an empty sample): the test
// for a sample without spread, which a computed variance cannot give.
bool AllEqual(std::span<const double> values);

}  // namespace morvane::stats
