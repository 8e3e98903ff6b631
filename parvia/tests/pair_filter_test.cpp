/*
 * Tests the pair rules. PairFilter accepts two numbers, or a zero text beside any non-empty cell.
 * PairsOfRows applies it to list lines and keeps their order. keepPairedRow, used for pasted rows,
 * demands two numeric cells and trims them.
 */
#include "parvia/pair_filter.hpp"

#include <gtest/gtest.h>

#include "parvia/paired_open_paste.hpp"
#include "twosample/data_list_line.hpp"

using namespace morvane;
using namespace morvane::parvia;

TEST(PairFilter, AcceptsTwoNumbersOrAZeroTextBesideAnything) {
  struct Case {
    const char* a;
    const char* b;
    bool pair;
  };
  // A zero text is "0", or "0." followed by one to four zeros; "00", "0.", "-0" and "0.00000" are
  // not, and a zero beside an empty cell is no pair.
  const Case cases[] = {
      {"3", "5", true},        {"-2.5", "7", true}, {"3", "", false},      {"", "5", false},    {"", "", false},
      {"0", "5", true},        {"0.0", "5", true},  {"0.0000", "0", true}, {"5", "0.00", true}, {"0", "abc", true},
      {"abc", "0.000", true},  {"00", "5", false},  {"0.", "5", false},    {"-0", "5", false},  {"5", "-0", false},
      {"0.00000", "5", false}, {"abc", "5", false}, {"5", "x1", false},    {"00", "0", true},   {"1e3", "2", true},
      {"0", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(PairFilter(c.a, c.b), c.pair) << c.a << " | " << c.b;
}

TEST(PairFilter, KeepsThePairsOfTheListInOrder) {
  std::vector<text::Sjis> rows;
  const std::pair<const char*, const char*> cells[] = {{"3", "5"}, {"4", ""}, {"6", "8"}, {"00", "5"}, {"0", "w"}};
  int i = 0;
  for (const auto& [a, b] : cells) rows.push_back(twosample::DataListLine(++i, a, b));
  // The rows are list lines, so the cells are read back out of the numbered line text.
  const Pairs pairs = PairsOfRows(rows);
  EXPECT_EQ(pairs.a, (std::vector<text::Sjis>{"3", "6", "0"}));
  EXPECT_EQ(pairs.b, (std::vector<text::Sjis>{"5", "8", "w"}));
}

TEST(PairedPasteRow, KeepsOnlyRowsOfTwoNumericCells) {
  struct Case {
    const char* a;
    const char* b;
    bool kept;
  };
  // Here a zero needs its partner to be a number too, and "00" or "-0" counts as no number.
  const Case cases[] = {
      {" 3 ", "5", true}, {"4", "", false},   {"word", "5", false}, {"0", "0.0", true},
      {"5", "00", false}, {"-0", "1", false}, {"2", "x", false},    {"", "", false},
  };
  for (const auto& c : cases) {
    const auto row = keepPairedRow(c.a, c.b);
    ASSERT_EQ(row.has_value(), c.kept) << c.a << " | " << c.b;
    if (row) {
      EXPECT_EQ(row->a, text::trim(c.a));
      EXPECT_EQ(row->b, text::trim(c.b));
    }
  }
}
