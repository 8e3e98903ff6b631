#pragma once

#include "stats/contingency_table.hpp"

namespace morvane::stats {

enum class TableTest { FisherExact, YatesChiSquare };

struct SmallCellChoice {
  double smallest = 0;      // the smallest count
  Cell position = Cell::A;  // the first cell holding it, in the order a, b, c, d
  TableTest test = TableTest::FisherExact;
};

// Fisher's exact probability when the smallest count is 5 or less, else the
// chi-square test with Yates' correction (see small_cell_rule.cpp).
SmallCellChoice SmallCellRule(const Table2x2& table);

}  // namespace morvane::stats
