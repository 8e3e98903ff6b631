#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "parvia/tests/parvia_fixture.hpp"
#include "parvia/texts.hpp"
#include "ui/run_error.hpp"
#include "ui/testing/draw_ops.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
using ui::DrawOp;

namespace {

class PairedCalculation : public ParviaTest {
 protected:
  Parvia& startWith(const Cells& rows) {
    Parvia& program = start();
    fill(rows);
    program.canvas().setRecording(true);
    return program;
  }
  void calculate() { form().button("BUTTON3").userClick(); }

  const DrawOp* text(const std::string& utf8, ui::Rgb colour) const {
    return ui::fake::drawnText(parvia->canvas().ops(), utf8, colour);
  }
  const DrawOp* textAt(int x, int y, ui::Rgb colour) const {
    return ui::fake::drawnTextAt(parvia->canvas().ops(), x, y, colour);
  }
  // Every way out leaves the button working and the arrow pointer.
  void expectRestored(const std::string& name) {
    EXPECT_TRUE(form().button("BUTTON3").enabled()) << name;
    EXPECT_FALSE(ui::Runtime::instance().busyPointer()) << name;
  }
};

}  // namespace

TEST_F(PairedCalculation, DrawsTheWholeReportAndKeepsThePValues) {
  Parvia& program = startWith(tenPairs);
  calculate();
  const auto& state = program.state();
  EXPECT_EQ(state.lastCalculation, CalculationEnd::Completed);
  EXPECT_EQ(state.data.calcAborted, 0);
  EXPECT_TRUE(fakes.messages.shown.empty());
  expectRestored("completed");

  struct Item {
    std::string text;
    int x, y, size;
    ui::Rgb colour;
  };
  const Item items[] = {
      // Section (1): n in every row, then the statistics of B - A.
      {"       10", 444, 438, 14, ui::color::black},
      {"       10", 444, 478, 14, ui::color::black},
      {"        0.810", 529, 478, 14, ui::color::black},
      {"        0.360", 618, 478, 14, ui::color::black},
      {"        0.114", 707, 478, 14, ui::color::black},
      {"        0.100", 792, 478, 14, ui::color::black},
      {"        1.200", 881, 478, 14, ui::color::black},
      // Section (3) and (4): the counts without blanks.
      {"T( 9 ) =  ", 343, 595, 16, ui::color::black},
      {"          7.107 (p<0.001)", 433, 595, 16, ui::color::black},
      {"( P= " + text::toUtf8(state.pTextPairedT) + " )", 530, 612, 12, ui::color::grey},
      {"Sum( 10 ) =  ", 343, 650, 16, ui::color::black},
      {"          0.000 (p<0.01)", 433, 650, 16, ui::color::black},
      {"( P= 標本数不足 )", 530, 667, 12, ui::color::grey},
      {"１％の有意水準で有意差が観察されました。", 665, 637, 14, ui::color::blue},
  };
  for (const auto& item : items) {
    const DrawOp* op = textAt(item.x, item.y, item.colour);
    ASSERT_NE(op, nullptr) << item.text;
    EXPECT_EQ(text::toUtf8(op->text), item.text);
    EXPECT_EQ(op->font.size, item.size) << item.text;
    // Its white copy one pixel right of and below it.
    EXPECT_NE(textAt(item.x + 1, item.y + 1, ui::color::white), nullptr) << item.text;
  }
  EXPECT_EQ(text::toUtf8(state.pTextPairedT), " 0.00005622");
  EXPECT_EQ(text::toUtf8(state.pTextSignedRank), "標本数不足");
  // Count scale of A from its top edge down; value scale under B and B - A.
  for (int k = 0; k < 6; ++k) EXPECT_NE(textAt(342, 210 + 14 * k, ui::color::grey), nullptr) << k;
  EXPECT_NE(textAt(324, 376, ui::color::grey), nullptr);
  EXPECT_NE(textAt(914, 376, ui::color::grey), nullptr);
  EXPECT_NE(text(" *** Complete ***", ui::color::blue), nullptr);
  // The last of the 24 squares.
  EXPECT_EQ(program.canvas().pixel(989, 50), ui::color::green);

  if (const char* png = getenv("MORVANE_SCREENSHOT")) program.canvas().image().save(png);
}

TEST_F(PairedCalculation, TheGuardsRefuseAndRestore) {
  struct Case {
    const char* name;
    Cells rows;
  };
  const Case cases[] = {
      {"three pairs", {{"1", "2"}, {"2", "3"}, {"3", "5"}}},
      {"A without spread", {{"1", "2"}, {"1", "3"}, {"1", "5"}, {"1", "4"}}},
      {"B without spread", {{"1", "2"}, {"2", "2"}, {"3", "2"}, {"4", "2"}}},
  };
  for (const auto& c : cases) {
    Parvia& program = startWith(c.rows);
    calculate();
    EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"BAD DATA"}) << c.name;
    EXPECT_EQ(program.state().data.calcAborted, 1) << c.name;
    EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Refused) << c.name;
    EXPECT_TRUE(program.state().pTextPairedT.empty()) << c.name;
    expectRestored(c.name);
    restart();
  }
}

// Equal differences leave no spread: t = 0 stops after its statistic, with
// no p-value, and leaves the data set's change count as it was.
TEST_F(PairedCalculation, EqualDifferencesStopAtTZeroWithoutDividingByZero) {
  struct Case {
    const char* name;
    Cells rows;
    const char* rangeMin;
    const char* rangeMax;
  };
  const Case cases[] = {
      {"all differences 0", {{"1", "1"}, {"2", "2"}, {"4", "4"}, {"7", "7"}}, "        0.00", "        7.00"},
      {"all differences 2", {{"1", "3"}, {"2", "4"}, {"4", "6"}, {"7", "9"}}, "        2.00", "        2.00"},
  };
  for (const auto& c : cases) {
    Parvia& program = startWith(c.rows);
    program.state().data.modifiedCount.reset();
    program.state().data.modifiedCount.add();
    calculate();
    const auto& state = program.state();
    EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"BAD DATA !"}) << c.name;
    EXPECT_EQ(state.lastCalculation, CalculationEnd::StoppedAtZeroT) << c.name;
    EXPECT_EQ(state.data.calcAborted, 0) << c.name;
    EXPECT_EQ(state.data.modifiedCount.value(), 1) << c.name;
    EXPECT_TRUE(state.pTextPairedT.empty()) << c.name;
    EXPECT_TRUE(state.pTextSignedRank.empty()) << c.name;
    expectRestored(c.name);
    // The statistic is drawn (grey: without spread the kurtosis test
    // fails the differences); the p-value and section (4) are not.
    EXPECT_NE(textAt(343, 595, ui::color::grey), nullptr) << c.name;
    EXPECT_EQ(textAt(530, 612, ui::color::grey), nullptr) << c.name;
    EXPECT_EQ(textAt(343, 650, ui::color::black), nullptr) << c.name;
    // The B - A value scale: one class of zero width shows min = mid = max.
    const auto label = [&](int x) { return text::toUtf8(textAt(x, 376, ui::color::grey)->text); };
    EXPECT_EQ(label(624), c.rangeMin) << c.name;
    EXPECT_EQ(label(914), c.rangeMax) << c.name;
    restart();
  }
}

TEST_F(PairedCalculation, EveryWayOutRestoresTheButtonAndThePointer) {
  struct Case {
    const char* name;
    std::function<void(Parvia&)> prepare;
    CalculationEnd end;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"Z held from the start",
       [this](Parvia&) { fakes.keys.zDown = true; },
       CalculationEnd::Cancelled,
       {"キャンセル"}},
      {"Z held at the last test point",
       [this](Parvia&) {
         // Count the test points of a whole calculation, then hold Z at the last.
         calculate();
         fakes.keys.zDownFromTest = fakes.keys.tests;
         fakes.keys.tests = 0;
         fakes.messages.shown.clear();
       },
       CalculationEnd::Cancelled,
       {"キャンセル"}},
      {"a run-time error",
       [](Parvia& program) {
         program.form().timer("TIMER1").setTimerEnabled(false);
         program.form().on("TIMER1_TIMER", [] { ui::raiseError(ui::error::Overflow); });
         QTimer::singleShot(0, [&program] { program.form().fire("TIMER1_TIMER"); });
       },
       CalculationEnd::Failed,
       {"不正なデータ"}},
  };
  for (const auto& c : cases) {
    Parvia& program = startWith(tenPairs);
    c.prepare(program);
    calculate();
    EXPECT_EQ(program.state().lastCalculation, c.end) << c.name;
    EXPECT_EQ(fakes.messages.captions(), c.captions) << c.name;
    EXPECT_EQ(program.state().data.calcAborted, 0) << c.name;
    expectRestored(c.name);
    EXPECT_FALSE(ui::Runtime::instance().ended()) << c.name;
    restart();
  }
}

// The long passes of the statistics read the Z key themselves: held from
// their first test on, nothing of the report is drawn.
TEST_F(PairedCalculation, TheStatisticsLongPassesCanBeCancelled) {
  Cells rows;
  for (int i = 0; i < 5000; ++i) rows.emplace_back(std::to_string(i % 97), std::to_string(i % 89));
  Parvia& program = startWith(rows);
  // The first two tests follow the reading of A and of B.
  fakes.keys.zDownFromTest = 3;
  calculate();
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Cancelled);
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"キャンセル"});
  EXPECT_EQ(fakes.keys.tests, 3);
  EXPECT_EQ(textAt(444, 438, ui::color::black), nullptr);
  expectRestored("cancelled in the statistics");
}

TEST_F(PairedCalculation, ACancelRemovesThePartialReport) {
  Parvia& program = startWith(tenPairs);
  fakes.keys.zDown = true;
  calculate();
  EXPECT_TRUE(program.state().pTextSignedRank.empty());
  // The template is drawn again after the cancel message: no statistic
  // follows the last template heading.
  const auto& ops = program.canvas().ops();
  std::size_t lastHeading = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind == DrawOp::Kind::Text && ops[i].text == text::toSjis(texts::signedRankHeading)) lastHeading = i;
  }
  ASSERT_GT(lastHeading, 0u);
  for (std::size_t i = lastHeading; i < ops.size(); ++i) {
    if (ops[i].kind == DrawOp::Kind::Text) EXPECT_NE(ops[i].color, ui::color::black) << i;
  }
}
