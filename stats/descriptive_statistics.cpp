// Describe(values): n, mean, variance, standard deviation and standard error
// of one sample; SampleMean(values): its mean; AllEqual(values): whether it
// has a single value.
//
// Method: mean = (x1 + x2 + ... + xn) / n, summed left to right; variance =
// sum (x - mean)^2 / (n - 1), the squares summed left to right; sd = sqrt of
// the variance when it is positive, else 0; se = sd / sqrt(n).  The order of
// the sums is part of the result: statistics are printed to the last digit
// and compared with critical values to the last bit.
//
// Equal values: a sum of n equal values divided by n need not give the value
// back (0.1 + 0.1 + 0.1 is 0.30000000000000004), and the deviations from such
// a mean give a variance of about 1e-34 instead of 0.  A sample whose values
// are all the same therefore takes that value as its mean, so that its
// variance, standard deviation and standard error are exactly 0 and the
// tests that divide by them see a sample without spread.  Any other sample
// gets the plain sum over n.
//
// Outside the domain: an empty sample has all fields 0; one value has mean x
// and variance 0.  NaN propagates.
#include "stats/descriptive_statistics.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace morvane::stats {

bool AllEqual(std::span<const double> values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

double SampleMean(std::span<const double> values) {
  if (values.empty()) return 0.0;
  if (AllEqual(values)) return values.front();
  double sum = 0.0;
  for (const double x : values) sum = sum + x;
  return sum / static_cast<double>(values.size());
}

SampleStatistics Describe(std::span<const double> values) {
  SampleStatistics s;
  s.n = static_cast<double>(values.size());
  s.mean = SampleMean(values);
  if (s.n > 1.0) {
    double squares = 0.0;
    for (const double x : values) squares = squares + (x - s.mean) * (x - s.mean);
    s.var = squares / (s.n - 1.0);
  }
  if (s.var > 0.0) s.sd = std::sqrt(s.var);
  if (s.n > 0.0) s.se = s.sd / std::sqrt(s.n);
  return s;
}

}  // namespace morvane::stats
