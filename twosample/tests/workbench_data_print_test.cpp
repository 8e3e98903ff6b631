/*
 * Tests the printout of the list. A hundred rows with a shorter group B fit on one page with a
 * title, a page number and column heads, and a list without values prints nothing. listOf fills
 * the list straight from two columns and points the faked print dialog at a PDF in the test
 * folder. The RecordingPrinter records each page start and each text for the checks.
 */
#include "twosample/tests/host_fixture.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
using ui::PrintOp;

namespace {

class DataPrint : public HostTest {
 protected:
  // The rows are numbered from 1, and the shorter column is padded with empty cells.
  void listOf(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    list().replaceAll(listLinesOf(a, b));
    fakes.printDialogs.pdfPath = (folder.path() / "out.pdf").string();
  }
  void press(const char* button) { form().button(button).userClick(); }

  ui::fake::RecordingPrinter printer;
};

}  // namespace

TEST_F(DataPrint, AHundredRowsAreOnePageWithHeaderAndFooter) {
  std::vector<std::string> a, b;
  for (int i = 1; i <= 100; ++i) a.push_back(std::to_string(i) + ".5");
  for (int i = 1; i <= 70; ++i) b.push_back("-" + std::to_string(i));
  listOf(a, b);
  box("EDIT10").setText(" 実験 "_sj);
  press("BUTTON12");
  EXPECT_EQ(calls(), std::vector<std::string>{"SOROERU"});
  ASSERT_EQ(fakes.printDialogs.shown, 1);
  EXPECT_EQ(printer.ops().front().text, "PRINTER");
  int pages = 0, lines = 0;
  for (const auto& op : printer.ops()) {
    pages += op.kind == PrintOp::Kind::StartPage;
    // The 9-point texts counted here are the data rows; 100 of them means each row is printed
    // once.
    lines += op.kind == PrintOp::Kind::Text && op.font.size == 9;
  }
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(lines, 100);
  EXPECT_EQ(printer.text(hostTitle)->x1, hostTitleX);
  EXPECT_NE(printer.text("表   題  ： 実験"), nullptr);
  EXPECT_NE(printer.text("( PAGE : 1 )"), nullptr);
  EXPECT_EQ(printer.text(hostColumnHeads)->y1, 174);
  // Line 61 opens the second block; the shorter group prints blanks.
  EXPECT_EQ(printer.textAt(542, 240)->text, "    61        61.5        -61");
  // Rows step 38 down from y 240, so row 100, 39 rows after row 61, sits at 240 + 38 × 39.
  EXPECT_EQ(printer.textAt(542, 240 + 38 * 39)->text, "   100       100.5           ");
  // Without a current file, no FILE NAME line is printed.
  EXPECT_EQ(printer.text("FILE NAME   ： "), nullptr);
  EXPECT_EQ(printer.textAt(50, 2590)->text.rfind("DATE & TIME ： "_sj, 0), 0u);
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  // After the print, countB is 70, the last filled B row, although the list was filled without
  // setting the counts.
  EXPECT_EQ(data().countB, 70);
}

// An empty list shows NO DATA and sets calcAborted to 1. Rows with only empty cells show NOT
// CALCULATE instead, and neither case opens the print dialog.
TEST_F(DataPrint, AListWithoutValuesPrintsNothing) {
  fakes.printDialogs.pdfPath = "unused.pdf";
  press("BUTTON12");
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"NO DATA"});
  EXPECT_EQ(data().calcAborted, 1);

  fakes.messages.shown.clear();
  list().replaceAll({twosample::DataListLine(1, "", ""), twosample::DataListLine(2, "", "")});
  press("BUTTON12");
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"NOT CALCULATE"});
  EXPECT_EQ(fakes.printDialogs.shown, 0);
  EXPECT_TRUE(printer.ops().empty());
}
