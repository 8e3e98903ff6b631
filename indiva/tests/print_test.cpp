/*
 * Presses the print button for results (BUTTON13) and for the data list (BUTTON12). A fake print
 * dialog returns a PDF path in the test folder, and a recording printer captures page operations.
 * BUTTON13 runs its own calculation and prints only after a completed one. The tests check the
 * position, size and colour of page texts, the trimmed p values and the scales. They also cover a
 * cancelled dialog and a failing printer, and the real PDF output laid out for A4 portrait.
 */
#include <QPageLayout>
#include <QTimer>
#include <fstream>

#include "indiva/tests/indiva_fixture.hpp"
#include "ui/testing/file_content.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane;
using namespace morvane::indiva;
using namespace morvane::indiva::testing;
using ui::PrintOp;

namespace {

class Printing : public IndivaTest {
 protected:
  Indiva& startWith(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    Indiva& program = IndivaTest::startWith(a, b);
    // The fake dialog answers with this path; an empty path makes it act as cancelled.
    fakes.printDialogs.pdfPath = (folder.path() / "out.pdf").string();
    return program;
  }
  void press(const char* button) { indiva->form().button(button).userClick(); }

  std::string pdfBytes() const { return ui::fake::fileContent(fakes.printDialogs.pdfPath); }

  // Records the operations of print jobs for the fixture. BothPrintsReachAPdfFile clears the
  // device override so that its jobs write the PDF file instead.
  ui::fake::RecordingPrinter printer;
};

}  // namespace

TEST_F(Printing, TheResultsPageCarriesTheWindowsStatisticsAndTrimmedPValues) {
  Indiva& program = startWith(groupA, groupB);
  // The title has blanks on both sides, and the page prints it trimmed after the title label. The
  // base name TEST gains ".csv" in the file line.
  program.form().textBox("EDIT10").setText("  体重の比較 "_sj);
  program.state().data.baseName = "TEST";
  press("BUTTON13");
  ASSERT_EQ(fakes.printDialogs.shown, 1);
  const auto& state = program.state();
  EXPECT_EQ(state.lastCalculation, CalculationEnd::Completed);
  EXPECT_EQ(printer.ops().front().text, "PRINTER");
  EXPECT_EQ(printer.ops().back().kind, PrintOp::Kind::EndJob);

  struct Item {
    std::string text;
    double x, y;
    int size;
    ui::Rgb colour;
  };
  // Page counts are eight characters wide ("      10", six blanks) against nine on the window.
  // Page coordinates are printer units, not canvas pixels.
  const Item items[] = {
      {"独立な２標本の差の検定", 10, 10, 10, ui::color::black},
      {"****** TEST OF HOMOGENEITY OF TWO SAMPLES ******", 350, 150, 16, ui::color::grey},
      {"Sample      Mean        S.D.      S.E.", 390, 455, 12, ui::color::grey},
      {"      10", 325, 515, 12, ui::color::black},
      {"      12", 325, 575, 12, ui::color::black},
      {"( P = " + text::toUtf8(text::trim(state.pTextF)) + " )", 520, 1320, 12, ui::color::black},
      {"( P = " + text::toUtf8(text::trim(state.pTextStudent)) + " )", 520, 1560, 12, ui::color::black},
      {"( P = " + text::toUtf8(text::trim(state.pTextWelch)) + " )", 520, 1800, 12, ui::color::grey},
      {"( P = 標本数不足 )", 520, 2040, 12, ui::color::black},
      {"表   題 ： 体重の比較", 90, 2523, 12, ui::color::black},
      {"A group ： ", 90, 2573, 12, ui::color::black},
      {"[ File Name : TEST.csv ]", 90, 2693, 10, ui::color::black},
  };
  for (const auto& item : items) {
    const PrintOp* op = printer.text(item.text);
    ASSERT_NE(op, nullptr) << item.text;
    EXPECT_EQ(op->x1, item.x) << item.text;
    EXPECT_EQ(op->y1, item.y) << item.text;
    EXPECT_EQ(op->font.size, item.size) << item.text;
    EXPECT_EQ(op->color, item.colour) << item.text;
  }
  // The p-value texts kept by the calculation have leading blanks.
  EXPECT_EQ(state.pTextF.front(), ' ');

  // Both normal with equal variances: the F and Student statistics in black,
  // Welch's in grey.
  EXPECT_EQ(printer.textAt(130, 1255)->color, ui::color::black);
  EXPECT_EQ(printer.textAt(130, 1495)->color, ui::color::black);
  EXPECT_EQ(printer.textAt(130, 1735)->color, ui::color::grey);
  // The rank-sum line starts with the size of the smaller group, A with 10 values.
  EXPECT_EQ(printer.textAt(130, 1975)->text.rfind("SUM( 10 )=", 0), 0u);

  // Count scale of A beside its frame, from y 282 down; value scale under B.
  for (int k = 0; k < 6; ++k) EXPECT_NE(printer.textAt(1264, 282 + 60 * k), nullptr) << k;
  for (double x : {1196, 1496, 1796}) EXPECT_NE(printer.textAt(x, 946), nullptr) << x;
  bool captionA = false;
  for (const auto& op : printer.ops()) {
    captionA |= op.kind == PrintOp::Kind::TurnedText && op.text == "A group" && op.x1 == 1968 && op.y1 == 510;
  }
  EXPECT_TRUE(captionA);
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

TEST_F(Printing, WithTwentyOneInTheOtherGroupTheRankSumPValueIsPrinted) {
  std::vector<std::string> b;
  // to_string(10 + i*0.37) cut to five characters gives "10.00", "10.37", "10.74" and so on. These
  // are 21 values, so the other group exceeds 20 and the normal approximation prints a numeric p.
  for (int i = 0; i < 21; ++i) b.push_back(std::to_string(10 + i * 0.37).substr(0, 5));
  Indiva& program = startWith(groupA, b);
  press("BUTTON13");
  const auto& p = program.state().pTextWilcoxon;
  ASSERT_NE(p, "標本数不足"_sj);
  const PrintOp* op = printer.textAt(520, 2040);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->text, "( P = " + text::trim(p) + " )");
}

// In every case where no calculation completes, no dialog may open and nothing may be printed. The
// busy pointer must be off and the program must still run.
TEST_F(Printing, AResultsPrintFollowsOnlyACompletedCalculation) {
  struct Case {
    const char* name;
    std::vector<std::string> a;
    std::function<void(Indiva&)> prepare;
  };
  const Case cases[] = {
      {"empty list", {}, {}},
      {"too few values", {"1", "2", "3"}, {}},
      {"cancelled with Z", groupA, [this](Indiva&) { fakes.keys.zDown = true; }},
      {"cancelled at the end", groupA,
       [this](Indiva&) {
         // Count the checks of a whole calculation, then hold Z at the last.
         indiva->form().button("BUTTON3").userClick();
         // Z turns on at the check number counted in the full run, so the print's own calculation
         // is cancelled only at its end.
         fakes.keys.zDownFromTest = fakes.keys.tests;
         fakes.keys.tests = 0;
         fakes.messages.shown.clear();
       }},
      {"ended by an error", groupA,
       [](Indiva& program) {
         program.form().timer("TIMER1").setTimerEnabled(false);
         program.form().on("TIMER1_TIMER", [] { ui::raiseError(ui::error::Overflow); });
         QTimer::singleShot(0, [&program] { program.form().fire("TIMER1_TIMER"); });
       }},
  };
  for (const auto& c : cases) {
    // The empty-list case leaves B empty as well, so the whole list is empty.
    Indiva& program = startWith(c.a, c.a.empty() ? std::vector<std::string>{} : groupB);
    if (c.prepare) c.prepare(program);
    press("BUTTON13");
    EXPECT_EQ(fakes.printDialogs.shown, 0) << c.name;
    EXPECT_TRUE(printer.ops().empty()) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().busyPointer()) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().ended()) << c.name;
    fakes.messages.shown.clear();
    // Key settings are reset, so a held Z does not carry into the next case.
    fakes.keys = {};
    TearDown();
    SetUp();
  }
}

// The dialog is shown once but returns no path. The completed calculation stays and no message
// appears.
TEST_F(Printing, ACancelledDialogPrintsNothingAndKeepsTheReport) {
  Indiva& program = startWith(groupA, groupB);
  fakes.printDialogs.pdfPath.clear();
  press("BUTTON13");
  EXPECT_EQ(fakes.printDialogs.shown, 1);
  EXPECT_TRUE(printer.ops().empty());
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Printing, APrinterThatFailsIsReportedOnceAndTheProgramGoesOn) {
  Indiva& program = startWith(groupA, groupB);
  // A printer whose job start fails. Each print button then shows one caption, and the data set
  // (countA 10) survives.
  ui::RecordingPrintDevice::Failures failures;
  failures.jobStart = true;
  ui::fake::RecordingPrinter failing(failures);
  for (const char* button : {"BUTTON13", "BUTTON12"}) {
    fakes.messages.shown.clear();
    press(button);
    EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"印刷"}) << button;
    EXPECT_FALSE(ui::Runtime::instance().busyPointer()) << button;
    EXPECT_FALSE(ui::Runtime::instance().ended()) << button;
  }
  EXPECT_EQ(program.state().data.countA, 10);
}

TEST_F(Printing, BothPrintsReachAPdfFile) {
  std::vector<std::string> a, b;
  // These give 100 and 90 values. One value in each is replaced by a many-digit number, so the
  // pages must lay out wide values.
  for (int i = 1; i <= 100; ++i) a.push_back(std::to_string(1000 + (i * 37) % 101) + ".25");
  for (int i = 1; i <= 90; ++i) b.push_back(std::to_string(1010 + (i * 53) % 97));
  a[4] = "12345.6789";
  b[6] = "-123456789";
  startWith(a, b);
  ui::setPrintDeviceOverride(nullptr);
  press("BUTTON13");
  const std::string results = pdfBytes();
  EXPECT_EQ(results.rfind("%PDF", 0), 0u);
  if (const char* keep = getenv("MORVANE_RESULTS_PDF")) std::ofstream(keep, std::ios::binary) << results;

  press("BUTTON12");
  const std::string list = pdfBytes();
  EXPECT_EQ(list.rfind("%PDF", 0), 0u);
  // Both prints write the same path, so differing bytes show the list print replaced the results
  // file.
  EXPECT_NE(list, results);
  if (const char* keep = getenv("MORVANE_DATA_LIST_PDF")) std::ofstream(keep, std::ios::binary) << list;
  EXPECT_TRUE(fakes.messages.shown.empty());
  // Both pages are laid out for A4 portrait, whatever paper the printer
  // would take by default.
  ASSERT_EQ(fakes.printDialogs.layouts.size(), 2u);
  for (const QPageLayout& layout : fakes.printDialogs.layouts) {
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
  }
}
