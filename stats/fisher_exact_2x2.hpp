#pragma once

#include "stats/cancel_check.hpp"
#include "stats/contingency_table.hpp"
#include "stats/test_label.hpp"

namespace morvane::stats {

struct FisherResult {
  Cell tailCell = Cell::A;  // the cell whose count the tail varies
  bool upperTail = false;   // summed from the observed count upward
  double probability = 0;   // the one-sided tail probability
  TestLabel label = TestLabel::NotSignificant;
  bool cancelled = false;  // the cancel check stopped the sum
};

// The cell that the tail varies: the first smallest count, or the other cell
// of its column when that holds the same count (see fisher_exact_2x2.cpp).
Cell FisherTailCell(const Table2x2& table);

// Fisher's exact one-sided probability of a 2x2 table of whole counts, in
// the direction of the observed deviation, with its verdict.  The cancel
// check, when given, is asked before every term.
FisherResult FisherExact2x2(const Table2x2& table, const CancelCheck& cancelRequested = {});

// The verdict of a Fisher probability: strictly below 0.05, 0.01, 0.001 in
// single precision.
TestLabel FisherLabel(double probability);

}  // namespace morvane::stats
