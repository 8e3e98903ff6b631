#pragma once

#include <span>

namespace morvane::stats {

// Size, mean, unbiased variance, standard deviation and standard error of the
// mean of one sample.  n is a double, as the statistics are formed from it.
struct SampleStatistics {
  double n = 0.0;
  double mean = 0.0;
  double var = 0.0;  // sum of squared deviations / (n - 1)
  double sd = 0.0;
  double se = 0.0;  // sd / sqrt(n)
};

// The statistics of one sample (see descriptive_statistics.cpp).
SampleStatistics Describe(std::span<const double> values);

// The mean of a sample: the sum left to right over n, or the common value
// itself when every value is the same.
double SampleMean(std::span<const double> values);

// Whether every value equals the first (true for an empty sample).
bool AllEqual(std::span<const double> values);

}  // namespace morvane::stats
