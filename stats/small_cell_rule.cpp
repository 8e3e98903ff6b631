// SmallCellRule(table): which test a 2x2 table gets.
//
// Rule: the smallest of the four counts decides; 5 or less takes Fisher's
// exact probability, anything larger the chi-square test with Yates'
// correction (the usual rule of thumb that every expected count of the
// chi-square approximation should be about 5 or more; here it is applied to
// the observed counts).  The counts are scanned in the order a, b, c, d and a
// later count replaces the minimum only when strictly smaller, so the first
// of equal minima is the one reported.
//
// Domain: any finite counts; a NaN count never replaces the minimum.
#include "stats/small_cell_rule.hpp"

namespace morvane::stats {

namespace {
// Above every count the table can hold.
constexpr double kAboveAnyCount = 1e10;
constexpr double kFisherUpTo = 5.0;
}  // namespace

SmallCellChoice SmallCellRule(const Table2x2& table) {
  SmallCellChoice choice;
  choice.smallest = kAboveAnyCount;
  const double cells[] = {table.a, table.b, table.c, table.d};
  const Cell positions[] = {Cell::A, Cell::B, Cell::C, Cell::D};
  for (int i = 0; i < 4; ++i) {
    if (cells[i] < choice.smallest) {
      choice.smallest = cells[i];
      choice.position = positions[i];
    }
  }
  choice.test = choice.smallest <= kFisherUpTo ? TableTest::FisherExact : TableTest::YatesChiSquare;
  return choice;
}

}  // namespace morvane::stats
