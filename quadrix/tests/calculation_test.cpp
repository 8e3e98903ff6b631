#include "quadrix/tests/quadrix_fixture.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/run_error.hpp"

using namespace morvane;
using namespace morvane::quadrix;
using namespace morvane::quadrix::testing;

namespace {

class Calculation : public QuadrixTest {
 protected:
  Quadrix& startWith(const std::vector<std::string>& cells) {
    Quadrix& program = start();
    typeCounts(cells);
    program.canvas().setRecording(true);
    return program;
  }
  void expectAtRest() {
    EXPECT_TRUE(form().button("BUTTON3").enabled());
    EXPECT_FALSE(ui::Runtime::instance().busyPointer());
    EXPECT_FALSE(ui::Runtime::instance().holdingInput());
  }
};

struct Example {
  std::vector<std::string> cells;
  std::string valueLine;  // the probability or the statistic, as drawn
  std::string pLine;      // the chi-square p-value line; empty after Fisher
  std::string verdict;
};

const std::string fisherLabel = "Fisher probability = ";
const std::string chiLabel = "Chi-squares        =  ";

}  // namespace

TEST_F(Calculation, TheWorkedTablesGiveTheirTestNumbersAndVerdicts) {
  const Example examples[] = {
      {{"3", "1", "1", "3"}, fisherLabel + "   0.24286", "", "Not Significant"},
      {{"2", "8", "8", "2"}, fisherLabel + "   0.01151", "", "p < 0.05"},
      {{"0", "5", "5", "0"}, fisherLabel + "   0.00397", "", "p < 0.01"},
      {{"20", "5", "5", "20"}, fisherLabel + "   0.00002", "", "p < 0.001"},
      {{"5", "5", "5", "5"}, fisherLabel + "   0.67186", "", "Not Significant"},
      {{"2", "9", "2", "4"}, fisherLabel + "   0.44538", "", "Not Significant"},
      // Above its expected count the tail cell is summed upward.
      {{"5", "100", "6", "1000"}, fisherLabel + "   0.00200", "", "p < 0.01"},
      {{"6", "6", "6", "6"}, chiLabel + "        0.1667", "( P=  0.68309142 )", "Not Significant"},
      {{"10", "20", "30", "40"}, chiLabel + "        0.4464", "( P=  0.50403591 )", "Not Significant"},
      {{"12", "8", "6", "14"}, chiLabel + "        2.5253", "( P=  0.11203691 )", "Not Significant"},
      {{"10", "10", "10", "11"}, chiLabel + "        0.0256", "( P=  0.87281956 )", "Not Significant"},
      // Past the range of the series: a finite p, the offset of the
      // approximate ln Gamma(3/2) alone.
      {{"1000", "10", "10", "1000"}, chiLabel + "     1936.8733", "( P=  0.00000008 )", "p < 0.001"},
  };
  Quadrix& program = start();
  for (const auto& e : examples) {
    SCOPED_TRACE(e.cells[0] + "," + e.cells[1] + "," + e.cells[2] + "," + e.cells[3]);
    setCounts(e.cells);
    program.canvas().setRecording(true);
    program.canvas().clearOps();
    press("BUTTON3");
    EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
    EXPECT_EQ(program.state().calcAborted, 0);
    EXPECT_NE(drawn(e.valueLine, ui::color::black), nullptr);
    const bool fisher = e.pLine.empty();
    const std::string verdictLabel = fisher ? "Test result        =    " : "Test result        =   ";
    EXPECT_NE(drawn(verdictLabel + e.verdict, ui::color::black), nullptr);
    if (fisher) {
      EXPECT_TRUE(program.state().pTextChiSquare.empty());
      EXPECT_EQ(drawn("Degrees of freedom =   1", ui::color::black), nullptr);
    } else {
      EXPECT_NE(drawn(e.pLine, ui::color::grey), nullptr);
      EXPECT_EQ("( P= " + text::toUtf8(program.state().pTextChiSquare) + " )", e.pLine);
      EXPECT_NE(drawn("Degrees of freedom =   1", ui::color::black), nullptr);
    }
    const bool significant = e.verdict != "Not Significant";
    const char* first = significant ? nullptr : "有意な差は認められませんでした。";
    if (first) EXPECT_NE(drawn(first, ui::color::navy), nullptr);
    EXPECT_NE(drawn(" *** Complete ***", ui::color::blue), nullptr);
    expectAtRest();
  }
}

TEST_F(Calculation, FillsTheTotalsAndRatiosAndLeavesARatioOfAnEmptyRowEmpty) {
  Quadrix& program = startWith({"10", "20", "30", "40"});
  press("BUTTON3");
  const std::pair<const char*, const char*> boxes[] = {
      {"EDIT16", "40"}, {"EDIT19", "30"},     {"EDIT29", "33.333"}, {"EDIT17", "60"},
      {"EDIT20", "70"}, {"EDIT30", "42.857"}, {"EDIT21", "100"},    {"EDIT31", "40.000"},
  };
  for (const auto& [name, value] : boxes) EXPECT_EQ(box(name).text(), text::toSjis(value)) << name;

  setCounts({"0", "0", "3", "4"});
  press("BUTTON3");
  EXPECT_TRUE(box("EDIT29").text().empty());
  EXPECT_EQ(box("EDIT30").text(), "42.857"_sj);
  EXPECT_NE(drawn("Fisher probability =    1.00000", ui::color::black), nullptr);
  (void)program;
}

TEST_F(Calculation, TheSignificantSentencesNameTheirLevelInBlue) {
  startWith({"20", "5", "5", "20"});
  press("BUTTON3");
  EXPECT_NE(drawn("0.1％の有意水準で有意差が観察されました。", ui::color::blue), nullptr);
  EXPECT_NE(drawn("  認められる ）", ui::color::blue), nullptr);
}

TEST_F(Calculation, RefusalsSetTheFlagAndLeaveTheWindowUsable) {
  struct Case {
    std::vector<std::string> cells;
    std::string caption, message;
  };
  const Case cases[] = {
      {{"", "", "", ""}, "NO DATA", "データがありません。        "},
      {{"0", "0", "0", "0"}, "NO DATA", "データがありません。        "},
      {{"3", "1", "", "2"}, "BAD DATA", "データが欠損しています。        "},
      // Counts that came in another way than the keyboard keep its rules.
      {{"3", "-5", "2", "2"}, "bad data", "入力できるデータは正の整数のみです。   　    "},
      {{"3", "1.5", "2", "2"}, "bad data", "入力できるデータは正の整数のみです。   　    "},
      {{"3", "1", "1000000000", "2"}, "bad data", "本プログラムで扱える範囲を超えています。         "},
      {{"3", "1", "2", "-3"}, "bad data", "入力できるデータは正の整数のみです。   　    "},  // sum 3 - 3 = 0
  };
  Quadrix& program = start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells[0] + "," + c.cells[1] + "," + c.cells[2] + "," + c.cells[3]);
    fakes.messages.shown.clear();
    setCounts(c.cells);
    press("BUTTON3");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].caption), c.caption);
    EXPECT_EQ(text::toUtf8(fakes.messages.shown[0].text), c.message);
    EXPECT_EQ(program.state().calcAborted, 1);
    EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Refused);
    expectAtRest();
  }
}

TEST_F(Calculation, AZKeyCancelAtAnyPointDiscardsTheResultAndRestoresTheWindow) {
  // The tests of the Z key lie at several points of a run; each in turn
  // finds it held.
  for (int at : {1, 2, 3, 4, 5}) {
    for (const auto& cells :
         {std::vector<std::string>{"3", "1", "1", "3"}, std::vector<std::string>{"6", "7", "8", "9"}}) {
      SCOPED_TRACE(::testing::Message() << "test " << at << " of " << cells[0]);
      Quadrix& program = start();
      setCounts(cells);
      program.state().pTextChiSquare = "old"_sj;
      fakes.messages.shown.clear();
      fakes.keys.tests = 0;
      fakes.keys.zDownFromTest = at;
      program.canvas().setRecording(true);
      press("BUTTON3");
      fakes.keys.zDownFromTest = 0;
      if (program.state().lastCalculation == CalculationEnd::Completed) continue;  // fewer tests than `at`
      EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Cancelled);
      ASSERT_EQ(fakes.messages.shown.size(), 1u);
      EXPECT_EQ(fakes.messages.shown[0].caption, "キャンセル"_sj);
      EXPECT_EQ(fakes.messages.shown[0].text, "計算がキャンセルされました。     \r\n    "_sj);
      EXPECT_EQ(program.state().calcAborted, 0);
      EXPECT_TRUE(box("EDIT21").text().empty());
      expectAtRest();
      // The last drawing is the empty result headings over a template at rest.
      const auto& ops = program.canvas().ops();
      ASSERT_FALSE(ops.empty());
      EXPECT_EQ(text::toUtf8(ops.back().text), "Test result        =   ");
      EXPECT_EQ(drawn(" *** Complete ***", ui::color::blue), nullptr);
    }
  }
}

namespace {
// A key state whose n-th reading fails, as a run-time error inside the
// calculation would.
struct FailingKeys : ui::KeyState {
  int readings = 0;
  int failAt = 0;
  bool isZDown() override {
    if (++readings == failAt) ui::raiseError(ui::error::Overflow);
    return false;
  }
};
}  // namespace

TEST_F(Calculation, ARunThatEndsInAnErrorStillRestoresButtonPointerAndPanels) {
  Quadrix& program = startWith({"6", "7", "8", "9"});
  auto keys = std::make_unique<FailingKeys>();
  keys->failAt = 2;
  auto previous = std::exchange(ui::services().keys, std::move(keys));
  press("BUTTON3");
  ui::services().keys = std::move(previous);
  EXPECT_EQ(captions(), std::vector<std::string>{"不正なデータ"});
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_NE(program.state().lastCalculation, CalculationEnd::Completed);
  expectAtRest();
  EXPECT_EQ(text::toUtf8(program.canvas().ops().back().text), "");  // the indicator panel emptied last
  EXPECT_NE(drawn("*** indicator ***", ui::color::grey), nullptr);
}
