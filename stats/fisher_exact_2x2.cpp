// FisherExact2x2(table): Fisher's exact probability of a 2x2 table, one-sided.
//
// With the margins R1, R2, C1, C2 and N fixed, the count k of one cell (the
// tail cell) determines the table, and k is hypergeometric:
//   P(k) = R1! R2! C1! C2! / (N! a'! b'! c'! d'!)
// (Fisher 1934, Statistical Methods for Research Workers, section 21.02).
// Each term is formed in logarithms (TableLogProbability, accurate for counts
// near 10^9 where a plain sum of log-factorials keeps five digits) and
// exponentiated on its own.
//
// Tail cell: the first smallest count in the order a, b, c, d; when the other
// cell of its column holds the same count, the row with the larger total
// decides (a or b when R2 < R1, else c or d).
//
// Direction: the tail follows the observed deviation.  When the tail cell's
// count x is at or below its expected count (row total x column total / N)
// the lower tail P(k <= x) is summed, from k = x down to its smallest
// possible value; above it, the upper tail P(k >= x), from x up to the
// largest possible value, min(row total, column total) of the tail cell.
// The expected-count comparison is made exactly in long double (products of
// counts up to 2e9 need 62 bits).
//
// Stop rule: the lower tail sums every term.  The upper tail stops once a
// term is below 2^-60 of the sum and the ratio of the next term to it,
//   (row partner x column partner) / ((k + 1) (diagonal + 1)),
// is at most 1/2: the ratios fall as k grows, so the rest is at most that
// term.  With the tail cell a smallest count this is a few dozen terms.
//
// Verdict: P strictly below 0.05, 0.01, 0.001, each held in single precision
// (0.05000000074505806, 0.009999999776482582, 0.0010000000474974513).
//
// Outside the domain: counts that are negative or not whole give a NaN
// probability (verdict "not significant").
#include "stats/fisher_exact_2x2.hpp"

#include <cmath>
#include <limits>

#include "stats/small_cell_rule.hpp"
#include "stats/table_log_probability.hpp"

namespace morvane::stats {

namespace {

constexpr double kP05 = static_cast<double>(0.05f);
constexpr double kP01 = static_cast<double>(0.01f);
constexpr double kP001 = static_cast<double>(0.001f);
constexpr double kNegligible = 0x1p-60;

// Cells by index 0..3 = a, b, c, d: index ^ 1 is the other cell of the row,
// index ^ 2 the other cell of the column, index ^ 3 the diagonal one.
struct Cells {
  double v[4];
};

Cells cellsOf(const Table2x2& t) { return {{t.a, t.b, t.c, t.d}}; }

bool isWholeCount(double x) { return std::isfinite(x) && x >= 0.0 && x == std::floor(x); }

// The table with the tail cell at k and the margins kept.
Cells tableAt(const Cells& observed, int tail, double k) {
  Cells t = observed;
  const double shift = k - observed.v[tail];
  t.v[tail] = k;
  t.v[tail ^ 1] = observed.v[tail ^ 1] - shift;
  t.v[tail ^ 2] = observed.v[tail ^ 2] - shift;
  t.v[tail ^ 3] = observed.v[tail ^ 3] + shift;
  return t;
}

double term(const Cells& t) { return std::exp(TableLogProbability({t.v[0], t.v[1], t.v[2], t.v[3]})); }

bool aboveExpected(const Cells& o, int tail) {
  const long double row = static_cast<long double>(o.v[tail]) + o.v[tail ^ 1];
  const long double column = static_cast<long double>(o.v[tail]) + o.v[tail ^ 2];
  const long double n = row + o.v[tail ^ 2] + o.v[tail ^ 3];
  return static_cast<long double>(o.v[tail]) * n > row * column;
}

int indexOf(Cell c) { return static_cast<int>(c); }

}  // namespace

TestLabel FisherLabel(double probability) {
  TestLabel label = TestLabel::NotSignificant;
  if (probability < kP05) label = TestLabel::P05;
  if (probability < kP01) label = TestLabel::P01;
  if (probability < kP001) label = TestLabel::P001;
  return label;
}

Cell FisherTailCell(const Table2x2& table) {
  const Cell first = SmallCellRule(table).position;
  const double r1 = table.a + table.b;
  const double r2 = table.c + table.d;
  const bool upperRow = r2 < r1;
  switch (first) {
    case Cell::A:
    case Cell::C:
      if (table.a == table.c) return upperRow ? Cell::A : Cell::C;
      return first;
    case Cell::B:
    case Cell::D:
      if (table.b == table.d) return upperRow ? Cell::B : Cell::D;
      return first;
  }
  return first;
}

FisherResult FisherExact2x2(const Table2x2& table, const CancelCheck& cancelRequested) {
  FisherResult result;
  result.tailCell = FisherTailCell(table);
  const Cells o = cellsOf(table);
  for (double v : o.v) {
    if (!isWholeCount(v)) {
      result.probability = std::numeric_limits<double>::quiet_NaN();
      return result;
    }
  }
  const int tail = indexOf(result.tailCell);
  const double x = o.v[tail];
  result.upperTail = aboveExpected(o, tail);

  double sum = 0.0;
  if (!result.upperTail) {
    const double lowest = std::fmax(0.0, x - o.v[tail ^ 3]);
    for (double k = x; k >= lowest; k -= 1.0) {
      if (cancelRequested && cancelRequested()) {
        result.cancelled = true;
        return result;
      }
      sum += term(tableAt(o, tail, k));
    }
  } else {
    const double highest = x + std::fmin(o.v[tail ^ 1], o.v[tail ^ 2]);
    for (double k = x; k <= highest; k += 1.0) {
      if (cancelRequested && cancelRequested()) {
        result.cancelled = true;
        return result;
      }
      const Cells t = tableAt(o, tail, k);
      const double p = term(t);
      sum += p;
      const double ratio = t.v[tail ^ 1] * t.v[tail ^ 2] / ((k + 1.0) * (t.v[tail ^ 3] + 1.0));
      if (p < sum * kNegligible && ratio <= 0.5) break;
    }
  }
  result.probability = std::fmin(sum, 1.0);
  result.label = FisherLabel(result.probability);
  return result;
}

}  // namespace morvane::stats
