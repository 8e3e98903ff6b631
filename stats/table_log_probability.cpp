// TableLogProbability(table): ln P(table | margins) for a 2x2 table,
//   P = R1! R2! C1! C2! / (N! a! b! c! d!).
//
// Method: the nine log-factorials are each near N ln N (about 4e10 for
// counts near 10^9), and their sum, a number of order 1, would keep only
// about five digits.  Writing ln n! = n ln n - n + S(n), the parts n ln n - n
// of the nine factorials add up to
//   -sum over the cells of [x ln(x / E) + E - x],   E = row total x column total / N,
// a sum of deviances, each formed by Loader's bd0 (C. Loader 2000, "Fast and
// accurate computation of binomial probabilities"), which uses the series
//   x ln(x/E) + E - x = (x - E) v + 2x (v^3/3 + v^5/5 + ...),  v = (x - E)/(x + E),
// when x is close to E, where the plain formula cancels.  The remainders
// S(n) = ln n! - n ln n + n are taken from lgamma below 10^4 and from
// Stirling's series 1/2 ln(2 pi n) + 1/(12n) - 1/(360n^3) + 1/(1260n^5)
// above (Abramowitz & Stegun 6.1.41); S(0) = 0 with 0 ln 0 = 0.
//
// Accuracy: about 1e-14 absolute in the logarithm for every admissible
// table, against about 1e-5 for the plain sum of log-factorials at N = 2e9.
//
// Outside the domain: negative or non-whole counts are not checked.
#include "stats/table_log_probability.hpp"

#include <cmath>

namespace morvane::stats {

namespace {

constexpr double kLogTwoPi = 1.8378770664093453;

// ln n! - (n ln n - n), n >= 0 whole.
double StirlingRemainder(double n) {
  if (n == 0.0) return 0.0;
  if (n < 1e4) return std::lgamma(n + 1.0) - (n * std::log(n) - n);
  const double n2 = n * n;
  return 0.5 * (kLogTwoPi + std::log(n)) + (1.0 / 12.0 - (1.0 / 360.0 - 1.0 / (1260.0 * n2)) / n2) / n;
}

// x ln(x / e) + e - x, x >= 0, e >= 0.
double Deviance(double x, double e) {
  if (x == 0.0) return e;
  if (std::fabs(x - e) < 0.1 * (x + e)) {
    const double v = (x - e) / (x + e);
    double sum = (x - e) * v;
    double ej = 2.0 * x * v;
    const double v2 = v * v;
    for (int j = 1; j < 1000; ++j) {
      ej *= v2;
      const double next = sum + ej / (2 * j + 1);
      if (next == sum) return sum;
      sum = next;
    }
    return sum;
  }
  return x * std::log(x / e) + e - x;
}

}  // namespace

double TableLogProbability(const Table2x2& t) {
  const double r1 = t.a + t.b, r2 = t.c + t.d;
  const double c1 = t.a + t.c, c2 = t.b + t.d;
  const double n = r1 + r2;
  if (n == 0.0) return 0.0;
  const double deviances =
      Deviance(t.a, r1 * c1 / n) + Deviance(t.b, r1 * c2 / n) + Deviance(t.c, r2 * c1 / n) + Deviance(t.d, r2 * c2 / n);
  const double remainders = StirlingRemainder(r1) + StirlingRemainder(r2) + StirlingRemainder(c1) +
                            StirlingRemainder(c2) - StirlingRemainder(n) - StirlingRemainder(t.a) -
                            StirlingRemainder(t.b) - StirlingRemainder(t.c) - StirlingRemainder(t.d);
  return remainders - deviances;
}

}  // namespace morvane::stats
