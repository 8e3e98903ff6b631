#pragma once
// Which rows of the data list are pairs: the paired analysis reads row i's A
// value with row i's B value, so a row counts only when both cells hold a
// number. Plain C++ over the list's rows.

#include <vector>

#include "ui/text/sjis.hpp"

namespace morvane::parvia {

using text::Sjis;

// Whether the row with these (trimmed) cells is a pair:
// 1. an empty cell: no;
// 2. a cell spelled as one of the zero texts "0", "0.0", "0.00", "0.000",
//    "0.0000": yes, whatever the other cell holds;
// 3. a cell that reads as 0 (a word, "00", "-0", "0."): no;
// 4. otherwise yes.
bool PairFilter(const Sjis& cellA, const Sjis& cellB);

// The cells of the accepted rows, in list order.
struct Pairs {
  std::vector<Sjis> a, b;
  int count() const { return static_cast<int>(a.size()); }
};

// The pairs among data list rows (DataListLine rows).
Pairs PairsOfRows(const std::vector<Sjis>& rows);

}  // namespace morvane::parvia
