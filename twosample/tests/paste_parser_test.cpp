/*
 * Checks how pasted clipboard text is cut into group A and group B cells, and when it is refused
 * instead. A table of cases pins the PasteOutcome that parsePasteText gives for each text and
 * expected PasteShape. Further tests cover the 40000-line cap, cancelling through the progress
 * callback, the numeric-cell rules and the progress ticker's sampling. In every refusing case
 * here, cellsA and cellsB come back empty, so each case compares the outcome and both columns
 * together.
 */
#include "twosample/paste_parser.hpp"

#include <gtest/gtest.h>

#include <set>

#include "suite/progress_ticker.hpp"

using namespace morvane;
using namespace morvane::twosample;

namespace {
using Cells = std::vector<Sjis>;
// Short names for the expected shape keep each case of the table on one line.
constexpr auto One = PasteShape::OneColumn;
constexpr auto Two = PasteShape::TwoColumns;
}  // namespace

TEST(PasteParser, CutsTheCellsOrRefusesTheText) {
  struct Case {
    const char* name;
    std::string text;
    PasteShape shape;
    PasteOutcome outcome;
    Cells a, b;
    std::size_t firstLineCells = 0;
  };
  const Case cases[] = {
      {"tab block", "1.5\t2\r\n3\t\r\n\t4\r\n", Two, PasteOutcome::Ok, {"1.5", "3", ""}, {"2", "", "4"}},
      {"blanks", "1 2\r\n3 4\r\n", Two, PasteOutcome::Ok, {"1", "3"}, {"2", "4"}},
      {"commas, LF only, last line without break", "1,2\n3,4", Two, PasteOutcome::Ok, {"1", "3"}, {"2", "4"}},
      {"one line without break", "1\t2", Two, PasteOutcome::Ok, {"1"}, {"2"}},
      {"leading and trailing blanks", "  　1\t2\r\n  "_sj, Two, PasteOutcome::Ok, {"1"}, {"2"}},
      {"only blanks", "  　 "_sj, Two, PasteOutcome::Empty, {}, {}},
      {"nothing", "", One, PasteOutcome::Empty, {}, {}},
      {"first cell empty", "\t1\r\n", Two, PasteOutcome::Empty, {}, {}},
      {"first line empty", "\r\n1\t2\r\n", Two, PasteOutcome::Empty, {}, {}},
      {"first line empty, one column", "\r\n1\r\n", One, PasteOutcome::Empty, {}, {}},
      {"three columns", "1\t2\t3\r\n", Two, PasteOutcome::FirstLineCells, {}, {}, 3},
      {"one column as two", "1\r\n2\r\n", Two, PasteOutcome::FirstLineCells, {}, {}, 1},
      {"two columns as one", "1\t2\r\n", One, PasteOutcome::FirstLineCells, {}, {}, 2},
      {"leading tab as one column", "\t1\r\n", One, PasteOutcome::FirstLineCells, {}, {}, 2},
      {"trailing empty line", "1\t2\r\n\r\n", Two, PasteOutcome::LineCells, {}, {}},
      {"later line of three", "1\t2\r\n3\t4\t5\r\n", Two, PasteOutcome::LineCells, {}, {}},
      {"unbroken last line of one", "1\t2\r\n3", Two, PasteOutcome::LineCells, {}, {}},
      {"later line of two, one column", "1\r\n2,3\r\n", One, PasteOutcome::LineCells, {}, {}},
      {"eleven bytes", "12345678901\t1\r\n", Two, PasteOutcome::OutOfRange, {}, {}},
      {"full-width blanks count in the length", "1\t　　12345678\r\n"_sj, Two, PasteOutcome::OutOfRange, {}, {}},
      {"above the largest", "1\t1000000000\r\n", Two, PasteOutcome::OutOfRange, {}, {}},
      {"five decimals", "0.00000\t1\r\n", Two, PasteOutcome::TooManyDecimals, {}, {}},
      {"exponent", "1\t1e5\r\n", Two, PasteOutcome::OutOfRange, {}, {}},
      {"exponent behind a full-width blank", "3\r\n　4E-3\r\n"_sj, One, PasteOutcome::OutOfRange, {}, {}},
      {"every A cell before any B cell", "1\t1.00001\r\n12345678901\t1\r\n", Two, PasteOutcome::OutOfRange, {}, {}},
      {"one column with heading and empty line",
       "見出し"_sj + "\r\n\r\n3\r\n1.25\r\n0",
       One,
       PasteOutcome::Ok,
       {"見出し"_sj, "", "3", "1.25", "0"},
       {}},
      {"one column, eleven digits last", "1\r\n12345678901\r\n", One, PasteOutcome::OutOfRange, {}, {}},
  };
  // firstLineCells only carries a count when the first line had the wrong number of cells, so it
  // is compared only for that outcome.
  for (const auto& c : cases) {
    const PasteCells cells = parsePasteText(c.text, c.shape);
    EXPECT_EQ(cells.outcome, c.outcome) << c.name;
    EXPECT_EQ(cells.cellsA, c.a) << c.name;
    EXPECT_EQ(cells.cellsB, c.b) << c.name;
    if (c.outcome == PasteOutcome::FirstLineCells) {
      EXPECT_EQ(cells.firstLineCells, c.firstLineCells) << c.name;
    }
  }
}

TEST(PasteParser, KeepsFortyThousandLinesButChecksThemAll) {
  std::string text;
  // This builds 40001 valid lines, one more than are kept; i % 1000 keeps every A value at three
  // digits or fewer.
  for (int i = 1; i <= 40001; ++i) text += std::to_string(i % 1000) + "\t1\r\n";
  PasteCells cells = parsePasteText(text, Two);
  EXPECT_EQ(cells.outcome, PasteOutcome::Ok);
  // capped() reports that lines past 40000 were dropped while the outcome stays Ok.
  EXPECT_TRUE(cells.capped());
  EXPECT_EQ(cells.cellsA.size(), 40000u);
  EXPECT_EQ(cells.cellsB.size(), 40000u);

  text += "1\t1.123456\r\n";
  EXPECT_EQ(parsePasteText(text, Two).outcome, PasteOutcome::TooManyDecimals);
}

TEST(PasteParser, StopsWhenTheProgressSaysSo) {
  // The callback receives the phase and two counts. Returning false in any one of the three phases
  // gives Cancelled, and no cells are kept.
  for (const PastePhase stopAt : {PastePhase::Check, PastePhase::ColumnA, PastePhase::ColumnB}) {
    const PasteCells cells = parsePasteText(
        "1\t2\r\n3\t4\r\n", Two, [stopAt](PastePhase phase, std::size_t, std::size_t) { return phase != stopAt; });
    EXPECT_EQ(cells.outcome, PasteOutcome::Cancelled);
    EXPECT_TRUE(cells.cellsA.empty());
  }
}

TEST(PasteRules, NumericCellsAndTheRowStepThatKeepsThem) {
  struct Case {
    const char* cell;
    bool numeric;
  };
  // A numeric cell may have blanks around it and a leading minus, and at most four decimals. "00"
  // and "-0" are refused, and so is an empty cell.
  const Case cases[] = {{"0", true},        {"0.0000", true},   {" 5 ", true}, {"-2.5", true},
                        {"abc", false},     {"", false},        {"-0", false}, {"00", false},
                        {"0.00000", false}, {"\x82\x50", false}};  // a full-width digit
  for (const auto& c : cases) EXPECT_EQ(isNumericCell(c.cell), c.numeric) << c.cell;

  // A row with no numeric cell is dropped. In a kept row, the non-numeric cell is emptied and the
  // numeric cell is trimmed, so " 4 " becomes "4".
  EXPECT_FALSE(keepNumericCells("heading", "x").has_value());
  const auto row = keepNumericCells("abc", " 4 ");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->a, "");
  EXPECT_EQ(row->b, "4");
}

// A walk reports every item of a short walk and every hundredth of a long
// one, so the squares of a percentage phase (the smallest k with 5k >= 100
// done / total, 1 to 20) are all seen, in order, as if every item reported.
TEST(ProgressTicker, ReportsEverySquareThatEveryItemWould) {
  // The square is 20 × done / total, rounded up and held to 1..20. For example, with total 1234
  // and done 62, (1240 + 1233) / 1234 = 2.
  const auto square = [](std::size_t done, std::size_t total) {
    return std::min<std::size_t>(20, std::max<std::size_t>(1, (20 * done + total - 1) / total));
  };
  for (const std::size_t total : {1u, 10u, 19u, 99u, 100u, 101u, 1234u, 40000u, 600000u}) {
    std::set<std::size_t> reported;
    std::size_t reports = 0;
    // The ticker gets the callback and the total; its at(i) decides which items reach the
    // callback.
    suite::ProgressTicker ticker(
        [&](std::size_t done, std::size_t n) {
          reported.insert(square(done, n));
          ++reports;
          return true;
        },
        total);
    std::set<std::size_t> everyItem;
    for (std::size_t i = 1; i <= total; ++i) {
      ticker.at(i);
      everyItem.insert(square(i, total));
    }
    EXPECT_EQ(reported, everyItem) << total;
    // Even with 600000 items there are at most 102 reports, while the set comparison above shows
    // that no square is skipped.
    EXPECT_LE(reports, 102u) << total;
  }
}
