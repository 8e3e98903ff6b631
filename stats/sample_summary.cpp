// SummarizeSample(values): n, the arithmetic mean, the unbiased variance, the
// standard deviation and the standard error of the mean.
// AllEqual(values): whether the sample has a single value.
//
// Method: two passes, the sum left to right and then the squared deviations
// from the mean, in that order; the tests' statistics are printed to the last
// digit and are formed from these values.
//
// Edges: each value is formed only where it is defined and otherwise stays 0:
// the mean and the standard error for n > 0, the variance for n > 1, the
// standard deviation for a variance > 0.  A sample whose values are all equal
// can still have a variance of a few units of 1e-34 by rounding (six values
// of 0.1); callers that must refuse such a sample test the values themselves.
#include "stats/sample_summary.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace morvane::stats {

SampleSummary SummarizeSample(std::span<const double> values) {
  SampleSummary g;
  g.n = static_cast<double>(values.size());
  double sum = 0.0;
  for (const double x : values) sum = sum + x;
  if (g.n > 0.0) g.mean = sum / g.n;
  if (g.n > 1.0) {
    double squares = 0.0;
    for (const double x : values) squares = squares + (x - g.mean) * (x - g.mean);
    g.var = squares / (g.n - 1.0);
  }
  if (g.var > 0.0) g.sd = std::sqrt(g.var);
  if (g.n > 0.0) g.se = g.sd / std::sqrt(g.n);
  return g;
}

bool AllEqual(std::span<const double> values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

}  // namespace morvane::stats
