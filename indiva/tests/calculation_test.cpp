/*
 * Presses the calculate button (BUTTON3) on a started Indiva with faked services and a recording
 * canvas. It then checks what was drawn, the p-value texts kept for printing, the message captions
 * and calcAborted. Each way a calculation can end is covered: completion, refusal of bad data, an
 * empty list, a Z-key cancel early or late, and an error raised mid-run. In every one the button
 * must stay usable and the busy pointer must be off.
 */
#include <QImage>
#include <QTimer>

#include "indiva/tests/indiva_fixture.hpp"
#include "ui/testing/draw_ops.hpp"

using namespace morvane;
using namespace morvane::indiva;
using namespace morvane::indiva::testing;
using ui::DrawOp;

namespace {

class Calculation : public IndivaTest {
 protected:
  // Recording starts after start-up, so the ops hold only what the calculation draws and not the
  // start-up drawing.
  Indiva& startWith(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    Indiva& program = IndivaTest::startWith(a, b);
    program.canvas().setRecording(true);
    return program;
  }
  void calculate() { indiva->form().button("BUTTON3").userClick(); }

  const DrawOp* text(const std::string& utf8, ui::Rgb colour) const {
    return ui::fake::drawnText(indiva->canvas().ops(), utf8, colour);
  }
};

}  // namespace

TEST_F(Calculation, DrawsTheWholeReportAndKeepsThePValues) {
  Indiva& program = startWith(groupA, groupB);
  calculate();
  const auto& state = program.state();
  EXPECT_EQ(state.lastCalculation, CalculationEnd::Completed);
  EXPECT_EQ(state.data.calcAborted, 0);
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(program.form().button("BUTTON3").enabled());

  // Counts and statistics in black with their white copies.
  const DrawOp* countA = text("       10", ui::color::black);
  ASSERT_NE(countA, nullptr);
  EXPECT_EQ(countA->x1, 388);
  EXPECT_EQ(countA->y1, 245);
  EXPECT_NE(text("       12", ui::color::black), nullptr);
  EXPECT_NE(text("       12", ui::color::white), nullptr);

  // Degrees of freedom in the plain number form.
  const DrawOp* f = nullptr;
  // The larger variance goes on top, so either group may lead: F( 11 , 9 ) puts B's 12 values over
  // A's 10. Both orders and both colours are accepted.
  for (auto colour : {ui::color::black, ui::color::grey}) {
    if (!f) f = text("F( 11 , 9 )=", colour);
    if (!f) f = text("F( 9 , 11 )=", colour);
  }
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->x1, 342);
  EXPECT_EQ(f->y1, 476);

  // Every p-value drawn is the one kept for the printed page.
  for (const auto* p : {&state.pTextF, &state.pTextStudent, &state.pTextWelch}) {
    ASSERT_EQ(p->size(), 11u);
    EXPECT_NE(text("( P= " + *p + " )", ui::color::grey), nullptr) << *p;
  }
  // A has 10 values and B has 12, so the other group has at most 20. The rank-sum test takes the
  // exact branch, and its p text is the insufficient-sample word rather than a number.
  EXPECT_EQ(state.pTextWilcoxon, "標本数不足"_sj);
  EXPECT_NE(text("( P= 標本数不足 )", ui::color::grey), nullptr);

  EXPECT_NE(text(" *** Complete ***", ui::color::blue), nullptr);
  EXPECT_EQ(program.canvas().pixel(989, 50), ui::color::green);

  const char* png = getenv("MORVANE_SCREENSHOT");
  if (png != nullptr) program.canvas().image().save(png);
}

// One case per refusal: A has three values (fewer than 4), A's values are all equal, and equal
// means (A 1 to 4 and B 2,3,1,4,2.5 both average 2.5). The captions differ only in their
// exclamation marks, so each case can be told apart.
TEST_F(Calculation, RefusesDataThatCannotBeTested) {
  struct Case {
    std::vector<std::string> a, b;
    const char* caption;
  };
  const Case cases[] = {
      {{"1", "2", "3"}, {"1", "2", "3", "4"}, "BAD DATA"},
      {{"0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}, {"1", "2", "3", "4"}, "BAD DATA!"},
      {{"1", "2", "3", "4"}, {"2", "3", "1", "4", "2.5"}, "BAD DATA !"},
  };
  for (const auto& c : cases) {
    Indiva& program = startWith(c.a, c.b);
    // The count is set to 3 so the test can show that a refused calculation leaves it untouched.
    program.state().data.modifiedCount.set(3);
    calculate();
    EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{c.caption});
    EXPECT_EQ(program.state().data.calcAborted, 1) << c.caption;
    EXPECT_EQ(program.state().data.modifiedCount.value(), 3) << c.caption;
    EXPECT_TRUE(program.form().button("BUTTON3").enabled()) << c.caption;
    EXPECT_FALSE(ui::Runtime::instance().busyPointer()) << c.caption;
    EXPECT_EQ(program.state().pTextF, "") << c.caption;
    fakes.messages.shown.clear();
    // Tearing down and setting up again gives each case a fresh runtime and program.
    TearDown();
    SetUp();
  }
}

// An empty list stops before anything is drawn, not even the empty template.
TEST_F(Calculation, AnEmptyListSaysNoDataAndLeavesTheWindow) {
  Indiva& program = start();
  program.canvas().setRecording(true);
  calculate();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"NO DATA"});
  EXPECT_EQ(program.state().data.calcAborted, 1);
  EXPECT_TRUE(program.canvas().ops().empty());
}

// The ten lines of A hold four values; they are packed to count 4 in their order, so valuesA[3] is
// "3". The list then holds 12 lines, the length of the longer group.
TEST_F(Calculation, PacksEachGroupBeforeCalculating) {
  Indiva& program = startWith({"", "1", "", "", "2", "", "", "", "3", "4"}, groupB);
  calculate();
  auto& data = program.state().data;
  EXPECT_EQ(data.countA, 4);
  EXPECT_EQ(data.countB, 12);
  EXPECT_EQ(data.valuesA[3], "3");
  EXPECT_EQ(program.form().listBox("LIST1").count(), 12);
  EXPECT_EQ(data.calcAborted, 0);
}

// The empty template is captured first. With Z held from the first check, the canvas must end
// identical to it, with no p text kept and calcAborted left at 0.
TEST_F(Calculation, TheZKeyCancelsAndLeavesTheEmptyTemplate) {
  Indiva& program = startWith(groupA, groupB);
  const QImage empty = [&] {
    program.SAKUZU();
    return program.canvas().image();
  }();
  fakes.keys.zDown = true;
  calculate();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"キャンセル"});
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Cancelled);
  EXPECT_EQ(program.state().pTextF, "");
  EXPECT_EQ(program.state().pTextWilcoxon, "");
  EXPECT_EQ(program.state().data.calcAborted, 0);
  EXPECT_TRUE(program.form().button("BUTTON3").enabled());
  EXPECT_EQ(program.canvas().image(), empty);
}

TEST_F(Calculation, ALateCancelKeepsTheTextsOfTheSectionsDrawn) {
  Indiva& program = startWith(groupA, groupB);
  // Count the checks of a whole run, then hold Z from the last one on.
  calculate();
  const int checks = fakes.keys.tests;
  fakes.keys.tests = 0;
  fakes.keys.zDownFromTest = checks;
  // pTextF is cleared, so a value found after the second run must have been written by that run.
  program.state().pTextF.clear();
  calculate();
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Cancelled);
  EXPECT_NE(program.state().pTextF, "");
  EXPECT_NE(program.state().pTextWilcoxon, "");
}

TEST_F(Calculation, AnErrorDuringTheCalculationLeavesTheButtonUsable) {
  Indiva& program = startWith(groupA, groupB);
  // An overflow raised by an event that runs at one of the calculation's
  // yields abandons the calculation too.
  program.form().timer("TIMER1").setTimerEnabled(false);
  program.form().on("TIMER1_TIMER", [] { ui::raiseError(ui::error::Overflow); });
  QTimer::singleShot(0, [&] { program.form().fire("TIMER1_TIMER"); });
  calculate();
  EXPECT_EQ(fakes.messages.captions(), std::vector<std::string>{"不正なデータ"});
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Failed);
  EXPECT_TRUE(program.form().button("BUTTON3").enabled());
  EXPECT_FALSE(ui::Runtime::instance().busyPointer());
  EXPECT_FALSE(ui::Runtime::instance().ended());
}
