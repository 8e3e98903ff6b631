/*
 * Checks the table data file format and the clipboard block parser on their own, without a window.
 * The file writer puts each of the ten fields on its own line, and the reader either returns all
 * ten fields or fails with a reason and no fields. The paste parser takes the first two cells of
 * up to two rows as the four counts. It reports a status, the number of rows used, a separator
 * count and whether more than four cells were offered.
 */
#include <gtest/gtest.h>

#include "quadrix/paste_block.hpp"
#include "quadrix/table_data_file.hpp"

namespace morvane::quadrix {
namespace {

TableFields example() { return {"T", "x", "y", "p", "q", "1", "2", "3", "4", ""}; }

TEST(TableDataFile, TenLinesOfFieldCommaBlankMakeTheFortyNineByteExample) {
  // Each of the ten lines is its field followed by comma, blank, CR, LF, so four bytes each. Nine
  // one-byte fields plus one empty field give 9 + 10 × 4 = 49 bytes.
  const Sjis bytes = writeTableDataFile(example());
  EXPECT_EQ(bytes, "T, \r\nx, \r\ny, \r\np, \r\nq, \r\n1, \r\n2, \r\n3, \r\n4, \r\n, \r\n");
  EXPECT_EQ(bytes.size(), 49u);
  const TableFileRead read = readTableDataFile(bytes);
  ASSERT_EQ(read.status, TableFileStatus::Read);
  EXPECT_EQ(read.fields, example());
}

TEST(TableDataFile, CommasLineBreaksAndTabsInTextsStillReadBackAsTheirFields) {
  TableFields fields = example();
  fields[0] = " a,b\tc\r\nd ";
  fields[9] = "\x95\x5c,";  // a double-byte character whose second byte is "\"
  // Writing and then reading does not give back the text exactly as written. Outer blanks are
  // trimmed, and a comma becomes the two bytes the expectation lists. A tab turns into one blank
  // and CR LF into two, so " a,b\tc\r\nd " reads back as the bytes shown below.
  const TableFileRead read = readTableDataFile(writeTableDataFile(fields));
  ASSERT_EQ(read.status, TableFileStatus::Read);
  EXPECT_EQ(read.fields[0],
            "a\x81\x43"
            "b c  d");
  // The 0x5c byte stays as part of its double-byte character. Only the comma after it is replaced.
  EXPECT_EQ(read.fields[9], "\x95\x5c\x81\x43");
}

TEST(TableDataFile, ReadingIsAllOrNothing) {
  struct Case {
    std::string bytes;
    TableFileStatus status;
  };
  // Each of the first nine lines of the example is five bytes long. So substr(0, 25) keeps five
  // lines, substr(0, 30) keeps six, and substr(5) drops just the first line.
  const std::string good = writeTableDataFile(example());
  // Replaces field 7, the eighth line, so each count case differs from the good file in that
  // single field.
  auto withCount = [&](const std::string& count) {
    TableFields f = example();
    f[7] = count;
    return writeTableDataFile(f);
  };
  // The largest count accepted is 999999999. Ten digits that go above it give CountTooLarge, and
  // eleven characters give CountTooLong before the value is even looked at.
  const Case cases[] = {
      {"", TableFileStatus::CannotUse},
      {good.substr(0, 30), TableFileStatus::CannotUse},           // fewer than ten lines
      {"T,, \r\n" + good.substr(5), TableFileStatus::CannotUse},  // two commas in the first line
      {"T \r\n" + good.substr(5), TableFileStatus::CannotUse},    // none
      {good.substr(0, 25) + "no comma\r\n" + good.substr(30), TableFileStatus::CannotUse},
      {withCount("12345678901"), TableFileStatus::CountTooLong},
      {withCount("1000000000"), TableFileStatus::CountTooLarge},
      {withCount("1.5"), TableFileStatus::CountWithPoint},
      {withCount("-3"), TableFileStatus::CountNotPositiveInteger},
      {withCount("1e5"), TableFileStatus::CountNotPositiveInteger},
      {withCount("999999999"), TableFileStatus::Read},
      {good + "eleventh, \r\n", TableFileStatus::Read},
      {good + "\x1a", TableFileStatus::Read},
      {"T, \nx, \ny, \np, \nq, \n1, \n2, \n3, \n4, \n, ", TableFileStatus::Read},  // LF only, no final end
  };
  for (const auto& c : cases) {
    const TableFileRead read = readTableDataFile(c.bytes);
    EXPECT_EQ(read.status, c.status) << c.bytes;
    // A failed read must leave fields empty, never partly filled.
    if (read.status != TableFileStatus::Read) EXPECT_EQ(read.fields, TableFields{});
  }
  // Lines after the tenth are ignored, so the eleventh line does not replace the empty tenth
  // field.
  EXPECT_EQ(readTableDataFile(good + "eleventh, \r\n").fields[9], "");
}

TEST(PasteBlock, TheFirstTwoCellsOfTheFirstTwoRowsAreTheCountsAndMissingOnesStayEmpty) {
  struct Case {
    std::string clipboard;
    std::array<Sjis, 4> counts;
  };
  // Blank, comma and tab all act as separators, and LF alone ends a row as well as CR LF.
  const Case cases[] = {
      {"5\t6\r\n7\t8\r\n", {"5", "6", "7", "8"}},
      {"5\t6\n7\t8\n", {"5", "6", "7", "8"}},
      {"5,6\r\n7,8\r\n", {"5", "6", "7", "8"}},
      {"5 6\r\n7 8\r\n", {"5", "6", "7", "8"}},
      {"5\t6\r\n7\t8", {"5", "6", "7", "8"}},         // no final line end
      {"5\t6\r\n7\t8\t9\r\n", {"5", "6", "7", "8"}},  // a third column is ignored
      {"0,6\r\n7,8\r\n", {"0", "6", "7", "8"}},
      {"5\t6\r\n 7\t8\r\n", {"5", "6", "7", "8"}},  // a leading blank is no cell
      {"5\t6\r\n7\r\n", {"5", "6", "7", ""}},
      {"5\t6\r\n\t\r\n7\t8", {"5", "6", "7", "8"}},     // a line without a cell is no row
      {"  5\tabc\r\n７\t8\r\n", {"5", "0", "0", "8"}},  // text that is no number counts 0
      {"5\t6\r\n\r\n7\t8\r\n", {"5", "6", "7", "8"}},   // an empty line is no row
      // Fewer than two rows leave the counts they do not reach empty.
      {"5\t6", {"5", "6", "", ""}},
      {"5\t6\r\n", {"5", "6", "", ""}},
      {"5\t6\n", {"5", "6", "", ""}},
      {"5\t6\r\n\t\r\n", {"5", "6", "", ""}},
      {"5\t6\r\n,\r\n", {"5", "6", "", ""}},
      {"5\t6\r\n \r\n\r\n", {"5", "6", "", ""}},
      {",\r\n", {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    // The clipboard text is converted to Shift JIS first, because the parser takes Sjis.
    const PasteBlock block = parsePasteBlock(text::toSjis(c.clipboard));
    EXPECT_EQ(block.status, PasteStatus::Read) << c.clipboard;
    EXPECT_EQ(block.counts, c.counts) << c.clipboard;
    // The expected row count is worked out from the counts. An empty first count means 0 rows, an
    // empty third count means 1 row, and anything else means 2.
    EXPECT_EQ(block.rows, std::size_t(c.counts[0].empty() ? 0 : c.counts[2].empty() ? 1 : 2)) << c.clipboard;
    EXPECT_FALSE(block.moreThanFour);
  }
}

TEST(PasteBlock, RefusesWhatIsNoTwoColumnBlockOrNoCount) {
  struct Case {
    std::string clipboard;
    PasteStatus status;
    int separators;
  };
  // separators is the number the parser reports for the first row. "5, 6" gives 2, from the comma
  // and the blank, and a single tab gives 1.
  const Case cases[] = {
      {"", PasteStatus::NoData, 0},
      {"  　 ", PasteStatus::NoData, 0},
      {"\t5\t6\r\n", PasteStatus::NoData, 0},
      {"\r\n5\t6\r\n", PasteStatus::NoData, 0},
      {"5, 6\r\n", PasteStatus::NotTwoColumns, 2},
      {"5\r\n6\r\n", PasteStatus::NotTwoColumns, 0},
      {"5\t6\t7\r\n", PasteStatus::NotTwoColumns, 2},
      {"12.5\t6", PasteStatus::NotPositiveInteger, 1},  // a bad cell is told first
      {"12.5\t6\r\n", PasteStatus::NotPositiveInteger, 1},
      {"12.\t6\r\n", PasteStatus::NotPositiveInteger, 1},
      {"5\t6\r\n-7\t8\r\n", PasteStatus::NotPositiveInteger, 1},
      {"5\t1000000000\r\n", PasteStatus::CountOutOfRange, 1},
      {"5\t00000000001\r\n", PasteStatus::CountOutOfRange, 1},
      {"5\t６６６６６６\r\n", PasteStatus::CountOutOfRange, 1},  // twelve bytes
  };
  for (const auto& c : cases) {
    const PasteBlock block = parsePasteBlock(text::toSjis(c.clipboard));
    EXPECT_EQ(block.status, c.status) << c.clipboard;
    EXPECT_EQ(block.separators, c.separators) << c.clipboard;
  }
  // A fifth row is not refused. Only the first two cells of the first two rows are kept, and
  // moreThanFour records that more cells were offered.
  const PasteBlock five = parsePasteBlock("1\t2\r\n3\t4\r\n5\t6\r\n7\t8\r\n9\t9\r\n");
  EXPECT_EQ(five.status, PasteStatus::Read);
  EXPECT_TRUE(five.moreThanFour);
  EXPECT_EQ(five.counts, (std::array<Sjis, 4>{"1", "2", "3", "4"}));
}

}  // namespace
}  // namespace morvane::quadrix
