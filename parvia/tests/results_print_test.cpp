/*
 * Tests the results page that the print button sends to a recording printer, which keeps every
 * drawing operation with its position, font size, colour and pen. Each test fills the data list,
 * may prepare a state, clicks print, then finds texts by page coordinates or counts boxes by pen
 * and position. Table-driven tests call restart() between cases, so shown boxes, held keys and
 * runtime state do not carry over. The last test clears the print device override, so the page is
 * written to the PDF path that the fake print dialog returns.
 */
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "parvia/tests/parvia_fixture.hpp"
#include "ui/run_error.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
using ui::PrintOp;

namespace {

class ResultsPrint : public ParviaTest {
 protected:
  // Starts with folders, types the rows into the data list, then sets the path the fake print
  // dialog will hand back, inside the test's own working folder.
  Parvia& startWith(const Cells& rows) {
    Parvia& program = start();
    fill(rows);
    fakes.printDialogs.pdfPath = (folder.path() / "out.pdf").string();
    return program;
  }
  // A real click, so the whole print command runs, with its refusals and dialogs.
  void print() { form().button("BUTTON13").userClick(); }

  // One expected text: its UTF-8 text, the page point it is drawn at, its font size and its
  // colour.
  struct Item {
    std::string text;
    double x, y;
    int size;
    ui::Rgb colour;
  };
  // ASSERT_NE returns from this helper at the first missing text, so no null op is read and the
  // later items are not checked.
  void expectItems(const std::vector<Item>& items) const {
    for (const auto& item : items) {
      const PrintOp* op = printer.textAt(item.x, item.y);
      ASSERT_NE(op, nullptr) << item.text;
      EXPECT_EQ(text::toUtf8(op->text), item.text);
      EXPECT_EQ(op->font.size, item.size) << item.text;
      EXPECT_EQ(op->color, item.colour) << item.text;
    }
  }

  // ops() stays empty when nothing reaches the printer; the refusal cases rely on that.
  ui::fake::RecordingPrinter printer;
};

}  // namespace

TEST_F(ResultsPrint, ThePageCarriesTheReportWithTheKeptPValues) {
  Parvia& program = startWith(tenPairs);
  // The title has spaces around it; the page prints it trimmed after the title label.
  form().textBox("EDIT10").setText("  体重の変化 "_sj);
  // The base name gives the file name line at the foot of the page, with .csv added.
  program.state().data.baseName = "PAIRS";
  print();
  ASSERT_EQ(fakes.printDialogs.shown, 1);
  EXPECT_TRUE(fakes.messages.shown.empty());
  // One whole job: the first op carries the printer's name and the last ends the job.
  EXPECT_EQ(printer.ops().front().text, "PRINTER");
  EXPECT_EQ(printer.ops().back().kind, PrintOp::Kind::EndJob);
  const auto& state = program.state();
  const ui::Rgb black = ui::color::black, grey = ui::color::grey, blue = ui::color::blue;
  // Differences 0.9, 0.8, 0.1, 1.2, 0.6, 1.2, 0.5, 1.1, 0.6 and 1.1 give the B-A mean 0.810 and
  // maximum 1.200; the paired-t P is the trimmed text the calculation kept.
  expectItems({
      {"対応のある２標本の差の検定", 10, 10, 10, black},
      {"****** TEST OF HOMOGENEITY OF PAIRED TWO SAMPLES ******", 280, 150, 16, grey},
      {"Histogram( B - A group )", 1280, 270, 12, grey},
      {"Sample      Mean          S.D.        S.E.        MIN          MAX", 496, 1180, 12, grey},
      {"B-A group", 134, 1420, 12, grey},
      {"           10", 329, 1260, 12, black},
      {"        0.810", 583, 1420, 12, black},
      {"        1.200", 1649, 1420, 12, black},
      {"Skewness", 134, 1580, 12, grey},
      {"T( 9 ) =  ", 134, 1820, 12, black},
      {"         7.107 (p<0.001)", 370, 1820, 12, black},
      {"( P = " + text::toUtf8(text::trim(state.pTextPairedT)) + " )", 620, 1860, 10, black},
      {"0.1%の有意水準で有意差が観察されました。", 1040, 1777, 12, blue},
      {"Sum( 10 ) =  ", 134, 1980, 12, black},
      {"         0.000 (p<0.01)", 370, 1980, 12, black},
      {"( P = 標本数不足 )", 620, 2020, 10, black},
      {"１％の有意水準で有意差が観察されました。", 1040, 1937, 12, blue},
      {"表   題 ： 体重の変化", 90, 2523, 12, black},
      {"[ File Name : PAIRS.csv ]", 90, 2693, 10, black},
  });
  // Count scales beside the three frames, value scales under B and B - A.
  for (double x0 : {240.0, 1100.0})
    for (int k = 0; k < 6; ++k) EXPECT_NE(printer.textAt(x0 - 112, 298 + (x0 == 240.0 ? 58 : 124) * k), nullptr) << k;
  // The first three points label the B frame's value scale and the last three the B - A frame's.
  for (double x : {50.0, 375.0, 700.0, 910.0, 1335.0, 1760.0}) EXPECT_NE(printer.textAt(x, 955), nullptr) << x;
  // The three advice boxes in grey with the thin pen; the frames outlined
  // again with the 0.2 mm pen; "A group" beside its frame.
  int adviceBoxes = 0, thickFrames = 0;
  bool captionA = false;
  for (const auto& op : printer.ops()) {
    adviceBoxes +=
        op.kind == PrintOp::Kind::Box && op.x1 == 1010 && op.x2 == 1960 && op.color == grey && op.penWidth == 0;
    thickFrames += op.kind == PrintOp::Kind::Box && op.penWidth == 2 && (op.y1 == 320 || op.y1 == 650);
    // A TurnedText op: the caption is drawn turned, anchored at (898, 520).
    captionA |= op.kind == PrintOp::Kind::TurnedText && op.text == "A group" && op.x1 == 898 && op.y1 == 520;
  }
  EXPECT_EQ(adviceBoxes, 3);
  EXPECT_EQ(thickFrames, 6);
  EXPECT_TRUE(captionA);
  // The busy pointer is released once the job ends.
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
}

// The window stops at t = 0; the page still shows every section, its
// p-values empty.
TEST_F(ResultsPrint, TheTZeroStopStillPrintsThePage) {
  // Equal pairs make every difference zero: BAD DATA ! appears once, no differences are ranked, so
  // Sum( 0 ).
  startWith({{"1", "1"}, {"2", "2"}, {"4", "4"}, {"7", "7"}});
  print();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"BAD DATA !"});
  ASSERT_EQ(fakes.printDialogs.shown, 1);
  expectItems({
      {"         0.000 ( N.S. )", 370, 1820, 12, ui::color::grey},
      {"( P =  )", 620, 1860, 10, ui::color::grey},
      {"Sum( 0 ) =  ", 134, 1980, 12, ui::color::black},
      {"         0.000 (検定不能)", 370, 1980, 12, ui::color::black},
      {"( P =  )", 620, 2020, 10, ui::color::black},
      {"標本数が少ないため、検定不能です。", 1040, 1937, 12, ui::color::red},
  });
  // With no base name set, the file name line is left off.
  EXPECT_EQ(printer.textAt(90, 2693), nullptr);
}

// Equal non-zero differences: the B - A histogram has a range of no width,
// one class, and its three value labels read alike.
TEST_F(ResultsPrint, EqualDifferencesPrintOneClassWithoutDividingByZero) {
  startWith({{"1", "3"}, {"2", "4"}, {"4", "6"}, {"7", "9"}});
  print();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"BAD DATA !"});
  ASSERT_EQ(fakes.printDialogs.shown, 1);
  for (double x : {910.0, 1335.0, 1760.0}) {
    const PrintOp* label = printer.textAt(x, 955);
    ASSERT_NE(label, nullptr) << x;
    EXPECT_EQ(text::toUtf8(label->text), "        2.00") << x;
  }
  // One bar of the full height: all four differences in the first class.
  bool fullBar = false;
  for (const auto& op : printer.ops()) {
    // The bar starts at the frame's left edge, 1100, and at its floor, 940; its top is 320 + 620 /
    // 5 = 444.
    fullBar |= op.kind == PrintOp::Kind::FilledBox && op.fill == ui::color::white && op.x1 == 1100 && op.y1 == 940 &&
               op.y2 == 320 + (940 - 320) / 5;
  }
  EXPECT_TRUE(fullBar);
}

// Print redoes the calculation and refuses unless it completed or stopped at t = 0: no dialog, no
// ops, the pointer released and the program still running.
TEST_F(ResultsPrint, OnlyACompletedOrTZeroCalculationIsPrinted) {
  struct Case {
    const char* name;
    Cells rows;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"empty list", {}, {}},
      {"too few pairs", {{"1", "2"}, {"2", "3"}, {"3", "5"}}, {}},
      {"cancelled with Z", tenPairs, [this] { fakes.keys.zDown = true; }},
      {"cancelled at the end", tenPairs,
       [this] {
         // The first calculation counts the Z checks; setting zDownFromTest to that count makes Z
         // read as held only at the last check of the next calculation.
         form().button("BUTTON3").userClick();
         fakes.keys.zDownFromTest = fakes.keys.tests;
         fakes.keys.tests = 0;
         fakes.messages.shown.clear();
       }},
      {"ended by an error", tenPairs,
       [this] {
         // The timer is stopped so it fires only when the test fires it, with a handler that
         // raises Overflow.
         form().timer("TIMER1").setTimerEnabled(false);
         form().on("TIMER1_TIMER", [] { ui::raiseError(ui::error::Overflow); });
         // Queued for the event loop, so the error is raised while the print's work is under way.
         QTimer::singleShot(0, [this] { form().fire("TIMER1_TIMER"); });
       }},
  };
  for (const auto& c : cases) {
    startWith(c.rows);
    if (c.prepare) c.prepare();
    print();
    EXPECT_EQ(fakes.printDialogs.shown, 0) << c.name;
    EXPECT_TRUE(printer.ops().empty()) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().busyPointer()) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().ended()) << c.name;
    restart();
  }
}

TEST_F(ResultsPrint, APrinterThatFailsIsReportedOnce) {
  struct Case {
    const char* name;
    ui::RecordingPrintDevice::Failures failures;
  };
  // Each case fails at one point: the job start, the job end or the first page.
  Case cases[3] = {{"start"}, {"end"}, {"page"}};
  cases[0].failures.jobStart = true;
  cases[1].failures.jobEnd = true;
  cases[2].failures.pageStart = 1;
  for (const auto& c : cases) {
    Parvia& program = startWith(tenPairs);
    // This case's failing printer lives until the end of the loop body, across print().
    ui::fake::RecordingPrinter failing(c.failures);
    print();
    EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"印刷"}) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().busyPointer()) << c.name;
    EXPECT_FALSE(ui::Runtime::instance().ended()) << c.name;
    // The failed print leaves the data list as it was: all ten pairs remain.
    EXPECT_EQ(program.state().data.countA, 10) << c.name;
    restart();
  }
}

TEST_F(ResultsPrint, ThePageReachesAPdfFile) {
  Cells rows;
  for (int i = 1; i <= 60; ++i)
    rows.emplace_back(std::to_string(100 + (i * 37) % 41) + ".5", std::to_string(103 + (i * 53) % 43));
  startWith(rows);
  ui::setPrintDeviceOverride(nullptr);
  print();
  std::ifstream in(fakes.printDialogs.pdfPath, std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // rfind at position 0 matches only at the start, so this checks the file begins with %PDF.
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  // Setting this variable keeps a copy of the PDF at the given path.
  if (const char* keep = getenv("MORVANE_RESULTS_PDF")) std::ofstream(keep, std::ios::binary) << pdf;
  EXPECT_TRUE(fakes.messages.shown.empty());
}
