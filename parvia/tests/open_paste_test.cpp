/*
 * Tests the roads by which values reach the list: opening a data file (BUTTON7), a two-column
 * paste (BUTTON6), a one-column paste (BUTTON5), typing into a value box and pasting into one.
 * Opening and pasting keep only complete pairs and update the counts and the modification count. A
 * value written with an exponent is refused on each road with that road's caption and message, and
 * leaves the list, the values and the modification count untouched.
 */
#include <fstream>
#include <functional>

#include "parvia/tests/parvia_fixture.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
namespace fs = std::filesystem;

namespace {

// A data file: title and description lines, then one line per row.
void writeDataFile(const fs::path& path, const Cells& rows) {
  std::ofstream out(path, std::ios::binary);
  // Every line ends with a comma, a space and CR LF; the first line holds the title "T", the
  // second the two descriptions.
  out << "T, , \r\nda,db, \r\n";
  for (const auto& [a, b] : rows) out << a << "," << b << ", \r\n";
}

}  // namespace

class OpenPaste : public ParviaTest {
 protected:
  void SetUp() override {
    ParviaTest::SetUp();
    start();
  }
  void open(const Cells& rows) {
    // The file is written into the data folder set in workbenchParams, and the file dialog is
    // answered with it.
    writeDataFile("Parvia_DAT/data.CSV", rows);
    fakes.fileDialogs.answers = {fs::path("Parvia_DAT/data.CSV")};
    form().button("BUTTON7").userClick();
  }
  void paste(const std::string& clip) {
    fakes.clipboard.text = clip;
    form().button("BUTTON6").userClick();
  }
};

TEST_F(OpenPaste, AnOpenKeepsTheFilesCompletePairsOnly) {
  parvia->canvas().setRecording(true);
  open({{"1", "2"}, {"3", ""}, {"0", "abc"}, {"4", "5"}, {"6", ""}});
  // "0" beside "abc" is kept because a zero text pairs with anything; an opened file leaves the
  // modification count at 0.
  EXPECT_EQ(cells(), (Cells{{"1", "2"}, {"0", "abc"}, {"4", "5"}}));
  EXPECT_EQ(data().countA, 3);
  EXPECT_EQ(data().countB, 3);
  EXPECT_EQ(data().modifiedCount.value(), 0);
  EXPECT_EQ(text::trim(form().textBox("EDIT10").text()), "T");
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  EXPECT_FALSE(ui::Runtime::instance().holdingInput());
  // Opening stores the absolute data folder, with a trailing slash, in the file named by
  // lastFolderFile.
  EXPECT_EQ(text::trim(std::string(std::istreambuf_iterator<char>(std::ifstream("SYS_F/P_BAS").rdbuf()), {})),
            fs::absolute("Parvia_DAT").string() + "/");

  // The squares of the list phase stand 13 pixels apart from x 658, the
  // others 14 apart from x 657.
  std::vector<std::pair<int, int>> squares;
  for (const auto& op : parvia->canvas().ops()) {
    if (op.kind == ui::DrawOp::Kind::FilledBox && op.fill == ui::color::green && op.y1 == 44) {
      squares.emplace_back(op.x1, op.x2);
    }
  }
  ASSERT_FALSE(squares.empty());
  const auto drawn = [&squares](int x1, int x2) {
    return std::find(squares.begin(), squares.end(), std::pair{x1, x2}) != squares.end();
  };
  // 697 is 658 + 3 × 13 and 699 is 657 + 3 × 14, each box 10 wide; 696 fits neither spacing.
  EXPECT_TRUE(drawn(697, 707));
  EXPECT_TRUE(drawn(699, 709));
  EXPECT_FALSE(drawn(696, 707));
}

TEST_F(OpenPaste, AnOpenWithoutRowsSaysSoAndLeavesNoBusyState) {
  fill({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  // Opening an empty file still empties the list and the counts before it reports that there is no
  // data.
  open({});
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(data().countA, 0);
  EXPECT_EQ(data().countB, 0);
  ASSERT_FALSE(fakes.messages.shown.empty());
  EXPECT_EQ(fakes.messages.shown.back().caption, "NO DATA");
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  EXPECT_FALSE(ui::Runtime::instance().holdingInput());
}

TEST_F(OpenPaste, ATwoColumnPasteKeepsRowsOfTwoNumbersOnly) {
  paste("3\t5\r\n4\t\r\nword\t7\r\n0\t0.0\r\n6\t8\r\n");
  // A paste demands two numeric cells, so "word" beside 7 is dropped here although a zero text
  // beside a word passes the line-up.
  EXPECT_EQ(cells(), (Cells{{"3", "5"}, {"0", "0.0"}, {"6", "8"}}));
  EXPECT_EQ(list().rowText(2), twosample::DataListLine(3, "6", "8"));
  EXPECT_EQ(values(4), (Cells{{"3", "5"}, {"0", "0.0"}, {"6", "8"}, {"", ""}}));
  // The staging values are counted from 1 here: slot 3 holds the third kept A value.
  EXPECT_EQ(data().stagingA[3], "6");
  // One accepted paste counts as a single change.
  EXPECT_EQ(data().modifiedCount.value(), 1);
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

TEST_F(OpenPaste, APasteWithoutAnyPairChangesNothing) {
  fill({{"1", "2"}});
  paste("1\tx\r\ny\t2\r\n");
  EXPECT_EQ(cells(), (Cells{{"1", "2"}}));
  EXPECT_EQ(fakes.messages.shown.back().text, text::toSjis(twosample::texts::pasteNoNumbers));
  EXPECT_EQ(data().modifiedCount.value(), 0);
}

// The values are read without an exponent: a pair written with one would be
// listed as one number and calculated as another, so every road in refuses
// it with its message for a value out of range and keeps the pairs.
TEST_F(OpenPaste, AValueWrittenWithAnExponentIsRefusedOnEveryRoadIn) {
  namespace texts = twosample::texts;
  struct Road {
    const char* name;
    std::function<void(const std::string& cellUtf8)> run;
    const char* caption;
    const char* message;
  };
  const Road roads[] = {
      {"open",
       [this](const std::string& cell) {
         open({{"3", "4"}, {text::toSjis(cell), "2"}, {"5", "6"}});
       },
       texts::badDataCaption, texts::openTooLarge},
      {"one-column paste",
       [this](const std::string& cell) {
         fakes.clipboard.text = "3\r\n" + cell + "\r\n5\r\n";
         form().fire("BUTTON5_ON");
       },
       texts::badDataCapsCaption, texts::pasteOutOfRange},
      {"two-column paste", [this](const std::string& cell) { paste("3\t4\r\n5\t" + cell + "\r\n"); },
       texts::badDataCapsCaption, texts::pasteOutOfRange},
      {"typed", [this](const std::string& cell) { enter("EDIT5", text::toSjis(cell)); }, "bad data", texts::outOfRange},
  };
  for (const char* cell : {"1e5", "4E-3", "-2.5e+1", "1.e5", ".5E3", "　7E2"}) {
    for (const auto& road : roads) {
      const std::string name = std::string(road.name) + " " + cell;
      fill({{"1", "2"}, {"3", "4"}});
      // Resetting the count lets the last check show that the refused road added no change.
      data().modifiedCount.reset();
      fakes.messages.shown.clear();
      // The open road converts the cell to Shift JIS before writing the file; the paste roads take
      // the UTF-8 text as the clipboard does.
      road.run(cell);  // UTF-8, as the clipboard holds it
      ASSERT_FALSE(fakes.messages.shown.empty()) << name;
      EXPECT_EQ(fakes.messages.shown.back().caption, text::toSjis(road.caption)) << name;
      EXPECT_EQ(fakes.messages.shown.back().text, text::toSjis(road.message)) << name;
      EXPECT_EQ(cells(), (Cells{{"1", "2"}, {"3", "4"}})) << name;
      EXPECT_EQ(values(2), (Cells{{"1", "2"}, {"3", "4"}})) << name;
      EXPECT_EQ(data().modifiedCount.value(), 0) << name;
    }
  }
}

// Cells copied from a spreadsheet and pasted into a value box never run
// together into one number: the box takes the first line and waits for
// Enter.
TEST_F(OpenPaste, APastedColumnGivesAValueBoxItsFirstLine) {
  fill({{"1", "2"}});
  auto& boxA = form().textBox("EDIT5");
  boxA.userClick();
  boxA.userPaste("12\r\n34\r\n56\r\n");
  // Only "12" reaches the box, and the list changes only when Enter is pressed.
  EXPECT_EQ(boxA.text(), "12");
  EXPECT_EQ(cells(), (Cells{{"1", "2"}}));
  EXPECT_TRUE(fakes.messages.shown.empty());
}
