/*
 * Tests the line-up that a calculation request (BUTTON3_ON), the export (BUTTON11) and the data
 * print (BUTTON12) run on the list. Rows without a pair are dropped and the rest renumbered, with
 * the list, the value slots and the counts kept in step. A request that finds no pair is refused
 * with a message and leaves rows and counts as they stood. RefusedLineUp then follows a refusal
 * with a column paste, a clear and a save to show that no value was lost.
 */
#include <algorithm>
#include <fstream>

#include "parvia/tests/parvia_fixture.hpp"
#include "parvia/texts.hpp"
#include "twosample/data_file.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
namespace fs = std::filesystem;

class CalculationRequest : public ParviaTest {
 protected:
  void SetUp() override {
    // Every test here, including those of RefusedLineUp, begins on a started program.
    ParviaTest::SetUp();
    start();
  }
};

TEST_F(CalculationRequest, KeepsThePairsRenumberedWithoutMarkingAChange) {
  // "4" beside an empty B and "00" beside 5 are not pairs, while "0" beside "abc" is, since a zero
  // text pairs with anything that is not empty; four rows remain, numbered 1 to 4.
  fill({{"3", "5"}, {"4", ""}, {"6", "8"}, {"00", "5"}, {"0", "abc"}, {"0.0", "5"}});
  parvia->BUTTON3_ON();
  EXPECT_EQ(cells(), (Cells{{"3", "5"}, {"6", "8"}, {"0", "abc"}, {"0.0", "5"}}));
  EXPECT_EQ(list().rowText(0), twosample::DataListLine(1, "3", "5"));
  EXPECT_EQ(list().rowText(3), twosample::DataListLine(4, "0.0", "5"));
  // Slots 5 and 6 held the last two filled rows before the line-up; they must come back empty, or
  // stale values would lie past the counts.
  EXPECT_EQ(values(6), (Cells{{"3", "5"}, {"6", "8"}, {"0", "abc"}, {"0.0", "5"}, {"", ""}, {"", ""}}));
  EXPECT_EQ(data().countA, 4);
  EXPECT_EQ(data().countB, 4);
  // 0 marks the request as accepted; printable() in the results print refuses any state whose
  // calcAborted is 1.
  EXPECT_EQ(data().calcAborted, 0);
  EXPECT_TRUE(fakes.messages.shown.empty());

  // Quitting asks no save question: nothing was changed by hand.
  form().userClose();
  // One message on closing, with no save question added, shows that the line-up left the data set
  // unmarked.
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.shell.started.size(), 1u);
}

TEST_F(CalculationRequest, AnEmptyListIsRefused) {
  parvia->BUTTON3_ON();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "NO DATA");
  EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(twosample::texts::noData));
  // An empty list is refused with the workbench's no-data text, whereas a list without pairs gets
  // Parvia's own text in the next test.
  EXPECT_EQ(data().calcAborted, 1);
}

TEST_F(CalculationRequest, WithoutAnyPairItIsRefusedAndTheDataStayAsTheyWere) {
  fill({{"1", ""}, {"2", ""}, {"3", ""}});
  // The counts disagree with each other and with the rows, so a recount by the refused request
  // would show up in the checks below.
  data().countA = 3;
  data().countB = 7;  // whatever entry left
  const auto rows = list().rows();
  parvia->BUTTON3_ON();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "BAD DATA");
  EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::cannotCalculate));
  EXPECT_EQ(data().calcAborted, 1);
  EXPECT_EQ(list().rows(), rows);
  EXPECT_EQ(values(3), (Cells{{"1", ""}, {"2", ""}, {"3", ""}}));
  EXPECT_EQ(data().countA, 3);
  EXPECT_EQ(data().countB, 7);
}

TEST_F(CalculationRequest, AWaitingHalfPairIsGivenUp) {
  std::filesystem::remove("SYS_F/NYUURYOKU");
  fill({{"1", "2"}, {"3", ""}, {"4", "5"}});
  enter("EDIT5", "9");  // waits past the third row
  parvia->BUTTON3_ON();
  EXPECT_EQ(cells(), (Cells{{"1", "2"}, {"4", "5"}}));
  // Slots 3 and 4 lie just past the two kept pairs, and the typed 9 is in neither: the waiting
  // half pair was dropped, not stored.
  EXPECT_TRUE(data().valuesA[3].empty());
  EXPECT_TRUE(data().valuesA[4].empty());
  enter("EDIT6", "10");  // waits for its own A value
  // The B value that follows does not complete the dropped half, so no row is added.
  EXPECT_EQ(cells(), (Cells{{"1", "2"}, {"4", "5"}}));
}

TEST_F(CalculationRequest, TheExportWritesThePairsOnly) {
  fill({{"3", "5"}, {"4", ""}, {"6", "8"}});
  form().button("BUTTON11").userClick();
  EXPECT_EQ(cells(), (Cells{{"3", "5"}, {"6", "8"}}));
  ASSERT_EQ(fakes.shell.opened.size(), 1u);
  const auto exported = fakes.shell.opened[0];
  EXPECT_EQ(exported.parent_path().filename(), "EXPORT_F");
  EXPECT_EQ(exported.filename().string().substr(0, 7), "Parvia_");
  std::ifstream in(exported, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(bytes.find(text::toSjis("(対応のある２標本の差の検定)")), std::string::npos);
  // The second written row is 6,8, numbered 2 after the half row between it and 3,5 was dropped.
  EXPECT_NE(bytes.find(" 2 ,6,8,"), std::string::npos);
  EXPECT_EQ(bytes.find(",4,"), std::string::npos);
  // workbenchParams sets minimizeAfterExport to false, so the window stays as it was.
  EXPECT_FALSE(form().isMinimized());
}

TEST_F(CalculationRequest, AnExportWithoutAnyPairKeepsTheRowsAndWritesNothing) {
  fill({{"1", ""}, {"2", ""}});
  const auto rows = list().rows();
  form().button("BUTTON11").userClick();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "NO DATA");
  EXPECT_EQ(list().rows(), rows);
  EXPECT_EQ(values(2), (Cells{{"1", ""}, {"2", ""}}));
  EXPECT_TRUE(fakes.shell.opened.empty());
  // The export folder may have been made, but no file may be in it.
  EXPECT_FALSE(fs::exists("EXPORT_F") && !fs::is_empty("EXPORT_F"));
}

TEST_F(CalculationRequest, TheDataPrintPrintsThePairsUnderParviasTitle) {
  ui::fake::RecordingPrinter printer;
  fakes.printDialogs.pdfPath = "unused.pdf";
  fill({{"3", "5"}, {"4", ""}, {"6", "8"}});
  form().button("BUTTON12").userClick();
  std::vector<std::string> texts;
  double titleX = -1;
  for (const auto& op : printer.ops()) {
    if (op.kind != ui::PrintOp::Kind::Text) continue;
    texts.push_back(op.text);
    if (op.text == text::toSjis(texts::testTitle)) titleX = op.x1;
  }
  // 1600 is the dataListTitleX that workbenchParams gives the workbench.
  EXPECT_EQ(titleX, 1600);
  EXPECT_NE(std::find(texts.begin(), texts.end(), text::toSjis(texts::dataListColumnHeads)), texts.end());
  EXPECT_EQ(cells(), (Cells{{"3", "5"}, {"6", "8"}}));
}

// A line-up that finds no pair refuses the export and the data print and
// leaves the data set as it was, so that the commands after it lose no value.
class RefusedLineUp : public CalculationRequest {
 protected:
  // Saves as a new file and reads its rows back.
  Cells saved() {
    fakes.fileDialogs.answers = {fs::path("Parvia_DAT/kept")};
    form().button("BUTTON8").userClick();
    const auto file = twosample::readDataFile(content("Parvia_DAT/kept.CSV"));
    Cells rows;
    // Pairs the two read columns by index, one row per A value.
    for (std::size_t i = 0; i < file.valuesA.size(); ++i) rows.emplace_back(file.valuesA[i], file.valuesB[i]);
    return rows;
  }
  void pasteColumn(const char* button, const std::string& clip) {
    fakes.clipboard.text = clip;
    form().button(button).userClick();
  }
};

TEST_F(RefusedLineUp, ARefusedExportLeavesEveryRowToALaterOneColumnPaste) {
  pasteColumn("BUTTON4", "1\r\n2\r\n3\r\n4\r\n5\r\n");
  fakes.messages.shown.clear();
  form().button("BUTTON11").userClick();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"NO DATA"});
  EXPECT_EQ(fakes.messages.shown.at(0).text, text::toSjis(twosample::texts::noData));
  EXPECT_TRUE(fakes.shell.opened.empty());

  // Had the refused export dropped the five unpaired rows, this B paste would meet an empty list;
  // it fills B of the first two rows, and the save writes all five.
  pasteColumn("BUTTON5", "10\r\n20\r\n");
  const Cells all{{"1", "10"}, {"2", "20"}, {"3", ""}, {"4", ""}, {"5", ""}};
  EXPECT_EQ(cells(), all);
  EXPECT_EQ(saved(), all);
}

TEST_F(RefusedLineUp, ARefusedExportOrDataPrintLeavesEveryRowToALaterClear) {
  struct Case {
    const char* button;
    const char* caption;
    const char* message;
  };
  const Case cases[] = {
      {"BUTTON11", "NO DATA", twosample::texts::noData},
      {"BUTTON12", "NOT CALCULATE", twosample::texts::notCalculated},
  };
  for (const auto& c : cases) {
    // Each case begins on a fresh program and list.
    restart();
    ui::fake::RecordingPrinter printer;
    fakes.printDialogs.pdfPath = "unused.pdf";
    fill({{"1", ""}, {"", "7"}});
    form().button(c.button).userClick();
    ASSERT_EQ(fakes.messages.captions(), std::vector<std::string>{c.caption}) << c.button;
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(c.message)) << c.button;
    // A refusal comes before the print dialog, so the dialog is never shown.
    EXPECT_EQ(fakes.printDialogs.shown, 0) << c.button;
    EXPECT_TRUE(fakes.shell.opened.empty()) << c.button;
    EXPECT_EQ(cells(), (Cells{{"1", ""}, {"", "7"}})) << c.button;
    EXPECT_EQ(data().countA, 1) << c.button;
    EXPECT_EQ(data().countB, 2) << c.button;

    form().button("BUTTON9").userClick();  // Clear (A), Yes
    const Cells kept{{"", ""}, {"", "7"}};
    // Clearing A empties the first row and keeps B's 7 in the second, which could only happen if
    // the refusal left both rows in place.
    EXPECT_EQ(cells(), kept) << c.button;
    EXPECT_EQ(saved(), kept) << c.button;
  }
}
