/*
 * Prints the two-by-two result page to a recording printer and checks the text, sizes, colours and
 * positions it records. The fixture sets the counts and gives the fake print dialog a PDF path
 * inside the test folder, so the dialog is accepted. The page comes out only after the calculation
 * has completed and the dialog has been accepted. The chi-square and Fisher pages differ in where
 * the verdict sits and in whether the P value and file line are printed. A printer whose job
 * cannot start produces exactly one message, and the program keeps running.
 */
#include <QPageLayout>

#include "quadrix/tests/quadrix_fixture.hpp"
#include "ui/testing/print_ops.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane;
using namespace morvane::quadrix;
using namespace morvane::quadrix::testing;
using ui::PrintOp;

namespace {

class Printing : public QuadrixTest {
 protected:
  // The PDF path is set after the counts are set; clearing it later makes the dialog act as if
  // Cancel was pressed.
  Quadrix& startWith(const std::vector<std::string>& cells) {
    Quadrix& program = start();
    setCounts(cells);
    fakes.printDialogs.pdfPath = (folder.path() / "out.pdf").string();
    return program;
  }
  const PrintOp* printed(const std::string& utf8) const { return ui::fake::textOp(printer->ops(), utf8); }
  // Finds the text recorded at exactly (x, y). It then checks the text, font size and colour,
  // which tells apart the cells typed in (black) from derived totals and labels (grey).
  void expectText(const std::string& utf8, double x, double y, int size, ui::Rgb colour) {
    const PrintOp* op = ui::fake::textOpAt(printer->ops(), x, y);
    ASSERT_NE(op, nullptr) << utf8 << " at " << x << "," << y;
    EXPECT_EQ(text::toUtf8(op->text), utf8);
    EXPECT_EQ(op->font.size, size) << utf8;
    EXPECT_EQ(op->color, colour) << utf8;
  }
  // A printer is created for every test, and it can be replaced before start() when a test needs
  // one that fails.
  std::unique_ptr<ui::fake::RecordingPrinter> printer = std::make_unique<ui::fake::RecordingPrinter>();
};

}  // namespace

TEST_F(Printing, AChiSquarePageCarriesTableTestVerdictRemarkAndDescription) {
  Quadrix& program = startWith({"10", "20", "30", "40"});
  box("EDIT1").setText("喫煙と疾患"_sj);
  box("EDIT2").setText("喫煙者"_sj);
  box("EDIT4").setText("abc"_sj);
  box("EDIT32").setText(" 備考です "_sj);
  program.state().file.baseName = "sample"_sj;
  press("BUTTON5");
  ASSERT_EQ(fakes.printDialogs.shown, 1);
  ASSERT_EQ(fakes.printDialogs.layouts.size(), 1u);
  // The page is always A4 landscape.
  EXPECT_EQ(fakes.printDialogs.layouts[0].orientation(), QPageLayout::Landscape);
  EXPECT_EQ(fakes.printDialogs.layouts[0].pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer->ops().front().text, "PRINTER");
  EXPECT_EQ(printer->ops().back().kind, PrintOp::Kind::EndJob);

  expectText("２×２分割表の検定", 10, 10, 10, ui::color::black);
  expectText("****** 2 × 2  Contingency Table ******", 826, 171, 18, ui::color::grey);
  expectText("喫煙者", 320, 410, 12, ui::color::grey);
  expectText("B group", 430, 500, 16, ui::color::grey);  // an empty name: the default, larger
  expectText("ａｂｃ", 780, 310, 12, ui::color::grey);
  expectText("因子 β", 1362, 305, 16, ui::color::grey);
  // Numbers are right-aligned in fifteen characters. The columns sit at x 710, 1170 and 1630
  // (total), and the rows at y 405, 505 and 605 (total).
  expectText("             10", 710, 405, 16, ui::color::black);
  expectText("             40", 1170, 505, 16, ui::color::black);
  expectText("            100", 1630, 605, 16, ui::color::grey);
  // The x 2090 column holds percentages. Row A gives 10 / (10 + 20) = 33.333, and the total row
  // gives the first column's 40 out of 100, which is 40.000.
  expectText("         33.333", 2090, 405, 16, ui::color::grey);
  expectText("         40.000", 2090, 605, 16, ui::color::grey);
  expectText("* Computation of chi-squares ：", 310, 790, 14, ui::color::grey);
  // 0.4464 matches Yates' correction. (|10×40 − 20×30| − 100/2)² × 100 / (30 × 70 × 40 × 60) =
  // 22500 × 100 / 5040000 ≈ 0.4464.
  expectText("Chi-squares        =          0.4464", 360, 860, 14, ui::color::black);
  expectText("Degrees of freedom =   1", 360, 920, 14, ui::color::black);
  expectText("Test result        =   Not Significant", 360, 980, 14, ui::color::black);
  expectText("( P = 0.50403591 )", 1360, 980, 14, ui::color::black);
  expectText("有意な差は認められませんでした。", 466, 1133, 12, ui::color::navy);
  expectText("* 備 考 ： 備考です", 400, 1335, 12, ui::color::grey);
  expectText("表   題 ： 喫煙と疾患", 320, 1670, 12, ui::color::black);
  expectText("B group ： ", 320, 1770, 12, ui::color::black);  // no default in the description
  expectText("[ File Name : sample.csv ]", 320, 1930, 10, ui::color::black);

  // The grid: 0.3 mm black lines over the grey table and the white cells.
  int thick = 0;
  for (const auto& op : printer->ops()) {
    // Eight grid strokes are drawn with pen width 3.
    if ((op.kind == PrintOp::Kind::Line || op.kind == PrintOp::Kind::Box) && op.penWidth == 3) ++thick;
  }
  EXPECT_EQ(thick, 8);
  const PrintOp* box = nullptr;
  for (const auto& op : printer->ops()) {
    // The last box recorded with pen width 0 is the one whose vertical extent is checked.
    if (op.kind == PrintOp::Kind::Box && op.penWidth == 0) box = &op;
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->y1, 1090);
  EXPECT_EQ(box->y2, 1315);
}

TEST_F(Printing, AFisherPageMovesTheVerdictUpAndPrintsNoPValueOrFileLine) {
  startWith({"20", "5", "5", "20"});
  box("EDIT2").setText("あいうえおかきくけこさしす"_sj);  // cut to 10 full-width characters
  press("BUTTON5");
  // The name in the table is cut to ten full-width characters, while the description at y 1720
  // prints the whole of it.
  expectText("あいうえおかきくけこ", 320, 410, 12, ui::color::grey);
  expectText("A group ： あいうえおかきくけこさしす", 320, 1720, 12, ui::color::black);
  expectText("* Computation of fisher probability ：", 310, 790, 14, ui::color::grey);
  expectText("Fisher probability =    0.00002", 360, 860, 14, ui::color::black);
  expectText("Test result        =    p < 0.001", 360, 930, 14, ui::color::black);
  expectText("0.1％の有意水準で有意差が観察されました。", 466, 1093, 12, ui::color::blue);
  // With no base name the file line is left out entirely, instead of being printed with an empty
  // name.
  EXPECT_EQ(printed("[ File Name : .csv ]"), nullptr);
  for (const auto& op : printer->ops()) EXPECT_NE(text::toUtf8(op.text).rfind("( P = ", 0), 0u);
}

TEST_F(Printing, ARefusedOrCancelledCalculationPrintsNothing) {
  // An empty count makes the calculation stop, so the print dialog never opens.
  Quadrix& program = startWith({"3", "", "1", "2"});
  press("BUTTON5");
  EXPECT_EQ(fakes.printDialogs.shown, 0);
  EXPECT_EQ(program.state().calcAborted, 1);

  setCounts({"3", "1", "1", "3"});
  fakes.keys.zDown = true;
  press("BUTTON5");
  fakes.keys.zDown = false;
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Cancelled);
  EXPECT_EQ(fakes.printDialogs.shown, 0);
  EXPECT_TRUE(printer->ops().empty());

  fakes.printDialogs.pdfPath.clear();  // Cancel in the print dialog
  press("BUTTON5");
  EXPECT_EQ(fakes.printDialogs.shown, 1);
  EXPECT_TRUE(printer->ops().empty());
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
}

TEST_F(Printing, AJobThatCannotStartIsReportedOnceAndTheProgramGoesOn) {
  printer.reset();
  ui::RecordingPrintDevice::Failures failures;
  failures.jobStart = true;
  printer = std::make_unique<ui::fake::RecordingPrinter>(failures);
  startWith({"3", "1", "1", "3"});
  press("BUTTON5");
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

// The page reads the counts as the calculation on the window does: a count
// between blanks of either width, typed without Enter, is printed as its
// number and counted in the totals.
TEST_F(Printing, ACountBetweenBlanksIsPrintedAsTheNumberTheWindowCalculated) {
  // The totals follow from the typed values. Column one gives 5 + 30 = 35, and the whole table
  // gives 5 + 20 + 30 + 40 = 95.
  startWith({"10", "20", "30", "40"});
  box("EDIT11").setText({});
  box("EDIT11").userClick();
  box("EDIT11").userType("　5 "_sj);
  box("EDIT14").setText({});
  box("EDIT14").userClick();
  box("EDIT14").userType(" 40　"_sj);
  press("BUTTON5");
  EXPECT_EQ(box("EDIT16").text(), "35"_sj);
  expectText("              5", 710, 405, 16, ui::color::black);
  expectText("             40", 1170, 505, 16, ui::color::black);
  expectText("             35", 710, 605, 16, ui::color::grey);
  expectText("             95", 1630, 605, 16, ui::color::grey);
}
