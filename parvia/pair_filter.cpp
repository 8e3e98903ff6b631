/*
 * Reduces the data list's rows to the ones whose two cells PairFilter accepts and keeps them in
 * list order. PairsOfRows returns the two columns side by side.
 */
#include "parvia/pair_filter.hpp"

#include "twosample/data_list_line.hpp"
#include "twosample/paste_parser.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::parvia {

bool PairFilter(const Sjis& cellA, const Sjis& cellB) {
  if (cellA.empty() || cellB.empty()) return false;
  // A spelled zero passes even when the other cell reads as 0, so "0" with "abc" is still a pair.
  if (twosample::isZeroText(cellA) || twosample::isZeroText(cellB)) return true;
  return text::readNumber(cellA) != 0.0 && text::readNumber(cellB) != 0.0;
}

Pairs PairsOfRows(const std::vector<Sjis>& rows) {
  Pairs pairs;
  pairs.a.reserve(rows.size());
  pairs.b.reserve(rows.size());
  for (const Sjis& row : rows) {
    Sjis a = twosample::cellA(row);
    Sjis b = twosample::cellB(row);
    if (!PairFilter(a, b)) continue;
    pairs.a.push_back(std::move(a));
    pairs.b.push_back(std::move(b));
  }
  return pairs;
}

}  // namespace morvane::parvia
