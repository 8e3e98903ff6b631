/*
 * Checks the data file's writer and reader against each other. buildDataFile turns a title, two
 * descriptions and the list's row texts into a title line, a descriptions line and one line per
 * row. readDataFile parses such bytes back, and checkDataValues then applies the value limits.
 * listRow builds row texts in the list's layout so that the writer can cut its cells from them.
 * The tests cover the exact bytes written, round trips, which files are refused and with what
 * outcome, the header line limit, the 40,000-line cap, cancellation and the progress squares.
 */
#include "twosample/data_file.hpp"

#include <gtest/gtest.h>

using namespace morvane;
using namespace morvane::twosample;

namespace {

// A data list row as the list shows it: row number, A cell, B cell.
Sjis listRow(int row, const Sjis& a, const Sjis& b) {
  // The row number is right-aligned in five columns after one blank, each cell is fitted to 10
  // bytes, and 28 blanks follow.
  const std::string number = std::to_string(row);
  return " " + std::string(5 - number.size(), ' ') + number + " | " + text::fitBytes(a, 10) + " | " +
         text::fitBytes(b, 10) + std::string(28, ' ');
}

DataFileContent readChecked(const std::string& bytes, DataFileOutcome& outcome) {
  DataFileContent content = readDataFile(bytes);
  // Values are checked only after the file has been read without failure, so the outcome is the
  // first failure found.
  outcome = content.outcome == DataFileOutcome::Ok ? checkDataValues(content) : content.outcome;
  return content;
}

}  // namespace

TEST(DataFile, WritesTheExactLayout) {
  const std::vector<Sjis> rows = {listRow(1, "12.5", "3"), listRow(2, "", "7.25"), listRow(3, "", "")};
  // The title and descriptions are trimmed, also of the full-width blank. The cells are written at
  // their width in the list's columns and are not trimmed.
  const Sjis expected = "平均の比較"_sj + ", , \r\n" + "薬Ａ"_sj + "," + "薬Ｂ"_sj + ", \r\n" +
                        " 12.5       , 3            , \r\n"
                        "            , 7.25         , \r\n"
                        "            ,              , \r\n";
  EXPECT_EQ(buildDataFile("  平均の比較　"_sj, "薬Ａ"_sj, " 薬Ｂ"_sj, rows), expected);
}

TEST(DataFile, SeparatorsInTextsCannotBreakTheLayout) {
  const Sjis bytes = buildDataFile("a,b\tc", "x\r\ny", "p,q", {listRow(1, "1,5", "2\r\n")});
  // Commas in the texts become the full-width comma, and TAB, CR and LF become one blank each, so
  // "x\r\ny" reads back as "x  y". Inside a cell a comma becomes a blank.
  EXPECT_EQ(bytes, "a"_sj + "，"_sj + "b c, , \r\nx  y,p" + "，"_sj + "q, \r\n 1 5        , 2            , \r\n");
  DataFileOutcome outcome;
  const DataFileContent content = readChecked(bytes, outcome);
  ASSERT_EQ(outcome, DataFileOutcome::Ok);
  EXPECT_EQ(content.title, "a"_sj + "，"_sj + "b c");
  EXPECT_EQ(content.descriptionA, "x  y");
  EXPECT_EQ(content.descriptionB, "p"_sj + "，"_sj + "q");
  EXPECT_EQ(content.valuesA, std::vector<Sjis>{"1 5"});
}

TEST(DataFile, ReadsBackWhatWasWritten) {
  std::vector<Sjis> rows;
  // B holds "abc" except on every third row, where it is empty; words are kept as read.
  for (int i = 1; i <= 300; ++i) rows.push_back(listRow(i, std::to_string(i) + ".5", i % 3 ? "abc" : ""));
  DataFileOutcome outcome;
  const DataFileContent content = readChecked(buildDataFile("題"_sj, "", "B", rows), outcome);
  ASSERT_EQ(outcome, DataFileOutcome::Ok);
  EXPECT_EQ(content.title, "題"_sj);
  EXPECT_EQ(content.descriptionA, "");
  EXPECT_EQ(content.descriptionB, "B");
  ASSERT_EQ(content.valuesA.size(), 300u);
  EXPECT_EQ(content.valuesA[299], "300.5");
  EXPECT_EQ(content.valuesB[0], "abc");
  EXPECT_EQ(content.valuesB[2], "");
  EXPECT_FALSE(content.capped);
}

TEST(DataFile, ReadingAcceptsOrRefusesTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    DataFileOutcome outcome;
    std::vector<Sjis> a, b;
  };
  // A file needs both header lines, the title line holds exactly two commas, and every line read
  // needs at least one comma. Blank lines and an end-of-file byte end the data only when nothing
  // else follows. Fields past B are ignored, and a cell holding a double-byte character is emptied
  // rather than refused. Length is checked before size and decimals, and a number written with an
  // exponent is refused as too large whatever its size.
  const Case cases[] = {
      {"empty file", "", DataFileOutcome::CanNotUse, {}, {}},
      {"title only", "t, , \r\n", DataFileOutcome::CanNotUse, {}, {}},
      {"title with a comma", "t,x, , \r\nA,B, \r\n1,2, \r\n", DataFileOutcome::CanNotUse, {}, {}},
      {"title with one comma", "t, \r\nA,B, \r\n", DataFileOutcome::CanNotUse, {}, {}},
      {"descriptions without comma", "t, , \r\nAB\r\n", DataFileOutcome::CanNotUse, {}, {}},
      {"data line without comma", "t, , \r\nA,B, \r\n1\r\n", DataFileOutcome::CanNotUse, {}, {}},
      {"blank line inside", "t, , \r\nA,B, \r\n1,2, \r\n\r\n3,4, \r\n", DataFileOutcome::CanNotUse, {}, {}},
      {"headers only", "t, , \r\nA,B, \r\n", DataFileOutcome::Ok, {}, {}},
      {"LF only, no final break", "t, , \nA,B, \n1,2, \n3,4", DataFileOutcome::Ok, {"1", "3"}, {"2", "4"}},
      {"blank lines at the end", "t, , \r\nA,B, \r\n1,2, \r\n\r\n  \r\n", DataFileOutcome::Ok, {"1"}, {"2"}},
      {"end-of-file byte", "t, , \r\nA,B, \r\n1,2, \r\n\x1A", DataFileOutcome::Ok, {"1"}, {"2"}},
      {"end-of-file byte after the last line", "t, , \r\nA,B, \r\n1,2\x1A", DataFileOutcome::Ok, {"1"}, {"2"}},
      {"end-of-file byte inside", "t, , \r\nA,B, \r\n\x1A\r\n1,2, \r\n", DataFileOutcome::CanNotUse, {}, {}},
      {"two or four fields", "t, , \r\nA,B, \r\n1,2\r\n3,4,5,6\r\n", DataFileOutcome::Ok, {"1", "3"}, {"2", "4"}},
      {"decimals", "t, , \r\nA,B, \r\n12.3456,7.12345, \r\n", DataFileOutcome::TooManyDecimals, {}, {}},
      {"four decimals", "t, , \r\nA,B, \r\n12.3456,7.1234, \r\n", DataFileOutcome::Ok, {"12.3456"}, {"7.1234"}},
      {"words stay", "t, , \r\nA,B, \r\nabc,, \r\n", DataFileOutcome::Ok, {"abc"}, {""}},
      {"long B beside an empty A", "t, , \r\nA,B, \r\n,123456789012345, \r\n", DataFileOutcome::TooLong, {}, {}},
      {"long A beside an empty B", "t, , \r\nA,B, \r\n12345678901,, \r\n", DataFileOutcome::TooLong, {}, {}},
      {"double-byte values emptied",
       "t, , \r\nA,B, \r\n表,5, \r\n5,表x, \r\n"_sj,
       DataFileOutcome::Ok,
       {"", "5"},
       {"5", ""}},
      {"too large", "t, , \r\nA,B, \r\n1,1000000000, \r\n", DataFileOutcome::TooLarge, {}, {}},
      {"length before decimals", "t, , \r\nA,B, \r\n1.123456,12345678901, \r\n", DataFileOutcome::TooLong, {}, {}},
      {"exponent", "t, , \r\nA,B, \r\n1e5,3, \r\n", DataFileOutcome::TooLarge, {}, {}},
      {"exponent before decimals", "t, , \r\nA,B, \r\n1.23456,4E-3, \r\n", DataFileOutcome::TooLarge, {}, {}},
      {"a word that starts like one", "t, , \r\nA,B, \r\n1e,e5, \r\n", DataFileOutcome::Ok, {"1e"}, {"e5"}},
  };
  for (const auto& c : cases) {
    DataFileOutcome outcome;
    const DataFileContent content = readChecked(c.bytes, outcome);
    EXPECT_EQ(outcome, c.outcome) << c.name;
    if (c.outcome != DataFileOutcome::Ok) continue;
    EXPECT_EQ(content.valuesA, c.a) << c.name;
    EXPECT_EQ(content.valuesB, c.b) << c.name;
  }
}

TEST(DataFile, AHeaderLineFarLongerThanAnyBoxRefusesTheFile) {
  // Header lines of n bytes, without their line ends.
  const auto title = [](std::size_t n) { return std::string(n - 4, 'x') + ", , "; };
  const auto descriptions = [](std::size_t n) { return std::string(n - 4, 'x') + ",B, "; };
  const std::size_t longest = maxHeaderLineBytes;
  struct Case {
    const char* name;
    std::string bytes;
    bool fits;
  };
  // Data lines are not held to the header limit.
  const Case cases[] = {
      {"longest title", title(longest) + "\r\nA,B, \r\n1,2, \r\n", true},
      {"longest descriptions", "t, , \r\n" + descriptions(longest) + "\r\n1,2, \r\n", true},
      {"longest of both, LF only", title(longest) + "\n" + descriptions(longest) + "\n1,2, \n", true},
      {"title too long", title(longest + 1) + "\r\nA,B, \r\n1,2, \r\n", false},
      {"title too long, no line end", title(longest + 1), false},
      {"descriptions too long", "t, , \r\n" + descriptions(longest + 1) + "\r\n1,2, \r\n", false},
      {"descriptions too long after the longest title", title(longest) + "\r\n" + descriptions(longest + 1) + "\r\n",
       false},
      {"a long data line is no header", "t, , \r\nA,B, \r\n1," + std::string(longest + 1, '5') + ", \r\n", true},
  };
  for (const auto& c : cases) {
    // headerLinesFit is given only the first headerCheckBytes bytes, and its answer must agree
    // with what readDataFile decides on the whole file.
    EXPECT_EQ(headerLinesFit(std::string_view(c.bytes).substr(0, headerCheckBytes)), c.fits) << c.name;
    const DataFileContent content = readDataFile(c.bytes);
    EXPECT_EQ(content.outcome == DataFileOutcome::CanNotUse, !c.fits) << c.name;
  }

  // Texts that fit as read but not as the save writes them back ("t,," is
  // written "t, , "): the file is refused, so that no saved file is.
  const std::string shortTitle = std::string(longest - 2, 'x') + ",,\r\nA,B, \r\n";
  const std::string shortDescriptions = "t, , \r\n" + std::string(longest - 2, 'x') + ",B\r\n";
  EXPECT_EQ(readDataFile(shortTitle).outcome, DataFileOutcome::CanNotUse);
  EXPECT_EQ(readDataFile(shortDescriptions).outcome, DataFileOutcome::CanNotUse);
}

// Whatever the boxes hold, typed (at most 32,767 bytes, commas written as two
// bytes) or opened, the save writes a file that opens again with the same
// texts.
TEST(DataFile, EveryTitleAndDescriptionTheBoxesHoldIsWrittenSoThatItOpens) {
  // 32,767 commas become 65,534 bytes in each text once written.
  const Sjis typed(32767, ',');
  const Sjis opened(maxHeaderLineBytes - 4, 'o');
  const Sjis openedA(maxHeaderLineBytes / 2, 'a');
  // openedA and openedB, joined by "," and followed by ", ", make a descriptions line of at most
  // maxHeaderLineBytes.
  const Sjis openedB(maxHeaderLineBytes / 2 - 3, 'b');
  struct Case {
    const char* name;
    Sjis title, descriptionA, descriptionB;
  };
  const Case cases[] = {
      {"typed commas", typed, typed, typed},
      {"opened at the longest", opened, openedA, openedB},
  };
  for (const auto& c : cases) {
    const Sjis file = buildDataFile(c.title, c.descriptionA, c.descriptionB, {listRow(1, "1", "2")});
    ASSERT_TRUE(headerLinesFit(std::string_view(file).substr(0, headerCheckBytes))) << c.name;
    const DataFileContent back = readDataFile(file);
    ASSERT_EQ(back.outcome, DataFileOutcome::Ok) << c.name;
    EXPECT_EQ(back.valuesA, std::vector<Sjis>{"1"}) << c.name;
    // Rewriting what was read must give the same bytes.
    EXPECT_EQ(buildDataFile(back.title, back.descriptionA, back.descriptionB, {listRow(1, "1", "2")}), file) << c.name;
  }
}

TEST(DataFile, ReadsAtMostFortyThousandLines) {
  std::string bytes = "t, , \r\nA,B, \r\n";
  for (int i = 0; i < 40000; ++i) bytes += "1,2, \r\n";
  DataFileContent exact = readDataFile(bytes);
  // Exactly 40,000 lines already count as capped.
  EXPECT_TRUE(exact.capped);
  EXPECT_EQ(exact.valuesA.size(), 40000u);

  // The line beyond the cap is never read, so its missing comma refuses nothing.
  bytes += "no comma, and never read\r\n";
  DataFileContent more = readDataFile(bytes);
  EXPECT_EQ(more.outcome, DataFileOutcome::Ok);
  EXPECT_EQ(more.valuesA.size(), 40000u);
}

TEST(DataFile, ReadingStopsWhenTheProgressSaysSo) {
  int reports = 0;
  // The second report returns false, so the read ends Cancelled with no values.
  const DataFileContent content = readDataFile("t, , \r\nA,B, \r\n1,2, \r\n", [&](int) { return ++reports < 2; });
  EXPECT_EQ(content.outcome, DataFileOutcome::Cancelled);
  EXPECT_TRUE(content.valuesA.empty());
}

TEST(DataFile, SquaresOfTheReadingPhaseAndThePauseAfterIt) {
  // F - L = 8 > 1, so k = 4 and p = 100 (4 + 2) / 100 = 6: j = 0 and 1.
  EXPECT_EQ(readingSquare(1, 2, 10, 100), 2);
  // F - L = 1, so k = 2 and p = 100 (2 + 9) / 100 = 11: j = 0, 1, 2.
  EXPECT_EQ(readingSquare(1, 9, 10, 100), 3);
  EXPECT_EQ(readingSquare(40000, 400000, 7, 100), 20);
  EXPECT_EQ(settlingSquare(1, 10), 1);
  EXPECT_EQ(settlingSquare(3, 10), 3);
  EXPECT_EQ(settlingSquare(200, 10), 20);
  EXPECT_EQ(settlingSquare(200, 40000), 1);
}
