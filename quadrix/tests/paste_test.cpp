/*
 * Drives the paste button of the two-by-two window through the test fixture, using a fake
 * clipboard and fake message boxes. A paste that is accepted empties the title, names, remark and
 * file name, fills the four count boxes and marks the table changed once. A paste that is refused
 * or cancelled leaves every box, the file name and the change count as they were. The tests also
 * check the question asked when a file is open, the caution for more than four cells, and what the
 * next calculation reports after a short block.
 */
#include <algorithm>

#include "quadrix/tests/quadrix_fixture.hpp"
#include "quadrix/texts.hpp"
#include "suite/texts.hpp"

using namespace morvane;
using namespace morvane::quadrix;
using namespace morvane::quadrix::testing;
using ui::Answer;

namespace {

class Paste : public QuadrixTest {
 protected:
  // Reads the four count boxes, EDIT11 to EDIT14, in table order and converts them to UTF-8 so
  // they compare with plain literals.
  std::vector<std::string> counts() {
    std::vector<std::string> out;
    for (const char* b : {"EDIT11", "EDIT12", "EDIT13", "EDIT14"}) out.push_back(text::toUtf8(box(b).text()));
    return out;
  }
  // Puts the text on the fake clipboard and then presses the paste button, BUTTON9.
  void paste(const std::string& clipboard) {
    fakes.clipboard.text = clipboard;
    press("BUTTON9");
  }
};

}  // namespace

TEST_F(Paste, ABlockReplacesTheWholeTableWithLineEndsOfEitherKind) {
  struct Case {
    std::string clipboard;
    std::vector<std::string> counts;
  };
  const Case cases[] = {
      {"5\t6\r\n7\t8\r\n", {"5", "6", "7", "8"}},
      {"5\t6\n7\t8\n", {"5", "6", "7", "8"}},
      {"5,6\r\n7,8", {"5", "6", "7", "8"}},
      {"5 6\n7 8\t9\n", {"5", "6", "7", "8"}},
      {"0,6\r\n7,8\r\n", {"0", "6", "7", "8"}},
      {"5\t6\r\n 7\t8\r\n", {"5", "6", "7", "8"}},
      {"5\t6\r\n7\r\n", {"5", "6", "7", ""}},
      // One row fills row A, with or without its line end.
      {"5\t6\r\n", {"5", "6", "", ""}},
      {"5\t6", {"5", "6", "", ""}},
      {"5\t6\n", {"5", "6", "", ""}},
      {"5\t6\r\n\t\r\n", {"5", "6", "", ""}},
      {",\r\n", {"", "", "", ""}},  // no row: the table is only emptied
  };
  Quadrix& program = start();
  // The boxes and file name are filled again before each case, because the previous paste emptied
  // them.
  for (const auto& c : cases) {
    box("EDIT1").setText("title"_sj);
    box("EDIT2").setText("name"_sj);
    box("EDIT7").setText("name"_sj);
    box("EDIT21").setText("26"_sj);
    box("EDIT32").setText("remark"_sj);
    program.state().file.baseName = "old"_sj;
    fakes.messages.shown.clear();
    paste(c.clipboard);
    EXPECT_EQ(counts(), c.counts) << c.clipboard;
    // Only one message appears on an accepted paste: the question with this caption.
    EXPECT_EQ(captions(), (std::vector<std::string>{"貼り付け(PASTE)：DATA OF TWO DIMENSION ( ２元配列データ )"}));
    for (const char* b : {"EDIT1", "EDIT2", "EDIT21", "EDIT32", "EDIT8"}) EXPECT_TRUE(box(b).text().empty()) << b;
    // The name in EDIT7 is not emptied; it goes back to its default text, leading blanks included.
    EXPECT_EQ(box("EDIT7").text(), "    A group"_sj);
    EXPECT_TRUE(program.state().file.baseName.empty());
    // A paste counts as one change, however many boxes it alters.
    EXPECT_EQ(program.state().file.modifiedCount.value(), 1);
    EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  }
}

TEST_F(Paste, ARefusedOrCancelledPasteChangesNothing) {
  struct Case {
    std::optional<std::string> clipboard;
    std::string caption, message;
  };
  const Case cases[] = {
      {std::nullopt, "DATA DOES NOT EXIST ON CB", "データがコピーされていません。          "},
      {"\t5\t6\r\n", "DATA DOES NOT EXIST ON CB", "データがコピーされていません。  または空欄があります。        "},
      {"5, 6\r\n", "CAN NOT PASTE",
       "読み込んだデータは２元配列データではありません。この形式はここでは貼り付けることはできません。         \r\n\r\n"
       "２元配列のデータを貼り付けて下さい。 （3元配列です）         "},
      {"5\t6\r\n-7\t8\r\n", "BAD DATA", "入力できるデータは正の整数のみです。   　    "},
      {"12.5\t6\r\n", "BAD DATA", "入力できるデータは正の整数のみです。   　    "},
      {"5\t1000000000\r\n", "BAD DATA",
       "本ﾌﾟﾛｸﾞﾗﾑで扱える範囲を越えたデ－タが存在しています。もう一度デ－タを確認して下さい！    "},
  };
  Quadrix& program = start();
  typeCounts({"1", "2", "3", "4"});
  box("EDIT1").setText("title"_sj);
  box("EDIT2").setText("name"_sj);
  box("EDIT32").setText("remark"_sj);
  program.state().file.baseName = "old"_sj;
  const auto before = counts();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clipboard.value_or("(none)"));
    fakes.messages.shown.clear();
    fakes.clipboard.text = c.clipboard;
    press("BUTTON9");
    // The first message is the paste's question, so the refusal itself is the second one.
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[1].caption), c.caption);
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[1].text), c.message);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(box("EDIT1").text(), "title"_sj);
    EXPECT_EQ(box("EDIT2").text(), "name"_sj);
    EXPECT_EQ(box("EDIT32").text(), "remark"_sj);
    EXPECT_EQ(program.state().file.baseName, "old"_sj);
    EXPECT_EQ(program.state().file.modifiedCount.value(), 4);
    EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  }
  fakes.messages.shown.clear();
  // With the Z key held down, the fake keyboard makes the paste end with the cancel caption and
  // without changing the table.
  fakes.keys.zDown = true;
  paste("5\t6\r\n7\t8\r\n");
  fakes.keys.zDown = false;
  EXPECT_EQ(captions().back(), "キャンセル");
  EXPECT_EQ(counts(), before);
  EXPECT_EQ(box("EDIT1").text(), "title"_sj);
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

TEST_F(Paste, ATableWithAFileIsAskedAboutFirstAndMoreThanFourRowsAreTold) {
  start();
  // A file path in EDIT8 means a file is open. Answering No to the question stops the paste, and
  // no other message follows.
  box("EDIT8").setText("/data/x.CSV");
  fakes.messages.answers = {Answer::No};
  paste("5\t6\r\n7\t8\r\n");
  EXPECT_EQ(captions(), std::vector<std::string>{"貼り付け(PASTE)"});
  EXPECT_TRUE(box("EDIT11").text().empty());

  fakes.messages.shown.clear();
  // The fakes' answer list was used up by the first paste, so this one goes ahead. A caution comes
  // last and the first four cells are kept.
  paste("1\t2\r\n3\t4\r\n5\t6\r\n7\t8\r\n9\t9\r\n");
  EXPECT_EQ(captions().back(), "CAUTION");
  EXPECT_EQ(counts(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// A block of one row fills row A and ends complete; the calculation then
// tells that counts are missing, as for a table typed in part. A block
// without a row empties the table and ends complete too, with no square of
// written rows drawn.
TEST_F(Paste, ABlockOfOneRowOrNoneEndsCompleteAndTheCalculationTellsWhatIsMissing) {
  Quadrix& program = start();
  for (const char* clipboard : {"5\t6\r\n", ",\r\n"}) {
    SCOPED_TRACE(clipboard);
    typeCounts({"1", "2", "3", "4"});
    program.canvas().clearOps();
    program.canvas().setRecording(true);
    fakes.messages.shown.clear();
    paste(clipboard);
    EXPECT_EQ(captions().size(), 1u);  // the paste's question only
    EXPECT_NE(drawn(" *** Complete ***", ui::color::blue), nullptr);
    EXPECT_EQ(program.state().file.modifiedCount.value(), 1);
    EXPECT_FALSE(ui::Runtime::instance().busyPointer());
    const bool anyGreenSquare =
        std::any_of(program.canvas().ops().begin(), program.canvas().ops().end(), [](const ui::DrawOp& op) {
          // The lower limit for x1 is 657 + 14 × 20 = 937.
          return op.kind == ui::DrawOp::Kind::FilledBox && op.fill == ui::color::green && op.y1 == 44 &&
                 op.x1 >= 657 + 14 * 20;
        });
    EXPECT_EQ(anyGreenSquare, std::string(clipboard) != ",\r\n");  // the squares after the twentieth
    program.canvas().setRecording(false);

    fakes.messages.shown.clear();
    // BUTTON3 runs the calculation. Its first message is the suite's no-data text when the table
    // is empty, and the missing-cell text when only row A is filled.
    press("BUTTON3");
    EXPECT_EQ(fakes.messages.shown.at(0).text,
              text::toSjis(std::string(clipboard) == ",\r\n" ? suite::texts::noData : texts::missingCell));
  }
}
