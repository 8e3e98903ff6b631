// YatesChiSquare(table): the chi-square test of independence of a 2x2 table
// with Yates' continuity correction (Yates 1934, J. R. Statist. Soc. Suppl.
// 1, 217-235), one degree of freedom.
//
// Statistic: (|ad - bc| - N/2)^2 N / (R1 R2 C1 C2).  The corrected
// difference is squared as it is, also when |ad - bc| < N/2 makes it
// negative; the statistic then grows again as the table moves towards
// independence (6, 6, 6, 6 gives 1/6, not 0).  The verdicts and p-values
// that the programs print rest on this form.
//
// Verdict: from the critical values of chi-square(1) at 5 %, 1 % and 0.1 %,
// 3.841, 6.635 and 10.828 held in single precision (so each acts slightly
// above its decimal), compared with >=; not from the p-value.
//
// p-value: ChiSquareTail1Df (chi_square_tail_1df.cpp).
//
// Outside the domain: a zero margin divides by zero (NaN or inf statistic,
// p NaN, not significant); callers send only tables whose counts exceed 5.
#include "stats/yates_chi_square.hpp"

#include <cmath>

#include "stats/chi_square_tail_1df.hpp"

namespace morvane::stats {

namespace {
constexpr double kChi05 = static_cast<double>(3.841f);
constexpr double kChi01 = static_cast<double>(6.635f);
constexpr double kChi001 = static_cast<double>(10.828f);
}  // namespace

double YatesChiSquareStatistic(const Table2x2& t) {
  const double n = t.a + t.b + t.c + t.d;
  const double r1 = t.a + t.b, r2 = t.c + t.d;
  const double c1 = t.a + t.c, c2 = t.b + t.d;
  const double corrected = std::fabs(t.a * t.d - t.b * t.c) - n / 2.0;
  return corrected * corrected * n / (r1 * r2 * c1 * c2);
}

TestLabel YatesChiSquareLabel(double statistic) { return LabelAtLeast(statistic, kChi05, kChi01, kChi001); }

YatesChiSquareResult YatesChiSquare(const Table2x2& table) {
  YatesChiSquareResult result;
  result.statistic = YatesChiSquareStatistic(table);
  result.label = YatesChiSquareLabel(result.statistic);
  result.p = ChiSquareTail1Df(result.statistic);
  return result;
}

}  // namespace morvane::stats
