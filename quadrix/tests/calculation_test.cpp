#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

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

// A refused calculation leaves no result or totals of an earlier table
// beside the table it refused, and the panels at rest.
TEST_F(Calculation, ARefusalClearsTheEarlierResult) {
  const std::vector<std::vector<std::string>> refused = {
      {"0", "0", "0", "0"}, {"3", "1", "", "2"}, {"3", "1.5", "2", "2"}, {"3", "1", "1000000000", "2"}};
  Quadrix& program = start();
  auto area = [&](int x1, int y1, int x2, int y2) {
    return program.canvas().image().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  };
  auto resultArea = [&] { return area(37, 481, 456, 584); };
  auto panels = [&] { return area(300, 41, 995, 61); };
  const QImage noResult = resultArea();
  const QImage atRest = panels();
  for (const auto& cells : refused) {
    SCOPED_TRACE(cells[0] + "," + cells[1] + "," + cells[2] + "," + cells[3]);
    for (const auto& table :
         {std::vector<std::string>{"3", "1", "1", "3"}, std::vector<std::string>{"6", "7", "8", "9"}}) {
      setCounts(table);
      press("BUTTON3");
      ASSERT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
      ASSERT_FALSE(resultArea() == noResult);
      ASSERT_FALSE(panels() == atRest);
      setCounts(cells);  // as if typed without Enter
      press("BUTTON3");
      EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Refused);
      EXPECT_TRUE(resultArea() == noResult);
      EXPECT_TRUE(panels() == atRest);
      for (const char* b : {"EDIT16", "EDIT19", "EDIT21", "EDIT29", "EDIT31"}) EXPECT_TRUE(box(b).text().empty()) << b;
    }
  }
}

// The chi-square p-value line reaches lower than any other text of the
// result panel: a retyped count and the next result leave nothing of it.
TEST_F(Calculation, EveryWipeOfTheResultPanelTakesAllOfTheLastResult) {
  Quadrix& program = start();
  // The panel below the verdict box, down to the frame.
  auto belowVerdict = [&] { return program.canvas().image().copy(37, 573, 965 - 37 + 1, 599 - 573 + 1); };
  const QImage clean = belowVerdict();
  auto chiSquareResult = [&] {
    setCounts({"25", "18", "12", "30"});
    press("BUTTON3");
    ASSERT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
    ASSERT_FALSE(belowVerdict() == clean);  // the p-value line
  };
  chiSquareResult();
  box("EDIT11").userClick();
  box("EDIT11").selectAll();
  box("EDIT11").userType("5\r\n");
  EXPECT_TRUE(belowVerdict() == clean);  // the retyped count cleared the result
  press("BUTTON3");                      // Fisher's exact probability
  EXPECT_TRUE(belowVerdict() == clean);

  chiSquareResult();
  setCounts({"5", "18", "12", "30"});  // typed without Enter: the next result alone wipes
  press("BUTTON3");
  ASSERT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
  EXPECT_TRUE(belowVerdict() == clean);
}

// While the calculation yields, the user's clicks, typing and the close
// box are held back from the window: nothing changes the table or starts
// anything until the calculation has ended.
TEST_F(Calculation, InputIsHeldBackWhileTheCalculationYields) {
  Quadrix& program = start();
  setCounts({"6", "7", "8", "9"});
  QWidget* newTable = form().button("BUTTON7").widget();
  QWidget* calculate = form().button("BUTTON3").widget();
  QWidget* count = box("EDIT11").widget();
  auto click = [](QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  };
  auto type = [](QWidget* target, const QString& typed) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, typed);
    QApplication::sendEvent(target, &press);
  };
  auto userInput = [&] {
    click(newTable);
    click(calculate);
    type(count, "1");
    form().userClose();
  };
  bool tried = false;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(ui::Runtime::instance().holdingInput());
    userInput();
    tried = true;
  });
  press("BUTTON3");
  ASSERT_TRUE(tried);
  EXPECT_EQ(program.state().lastCalculation, CalculationEnd::Completed);
  EXPECT_TRUE(fakes.messages.shown.empty());  // no new-table question, no quit question
  EXPECT_EQ(box("EDIT11").text(), "6"_sj);
  EXPECT_FALSE(ui::Runtime::instance().ended());
  EXPECT_TRUE(form().widget()->isVisible());

  // The same input after the calculation reaches the window.
  program.state().file.modifiedCount.reset();
  fakes.messages.answers = {ui::Answer::No, ui::Answer::No};
  count->setFocus();
  userInput();
  EXPECT_EQ(fakes.messages.captions(), (std::vector<std::string>{"データ入力・新規", "終了 ･･････ ２×２分割表の検定"}));
}

namespace {
// A key state that finds Z held at its n-th reading only, so that a test
// point that reads the key but goes on is not covered by the next one.
struct ZAtOneReading : ui::KeyState {
  int readings = 0;
  int at = 0;
  bool isZDown() override { return ++readings == at; }
};
}  // namespace

TEST_F(Calculation, AZKeyCancelAtAnyPointDiscardsTheResultAndRestoresTheWindow) {
  for (const auto& cells :
       {std::vector<std::string>{"3", "1", "1", "3"}, std::vector<std::string>{"6", "7", "8", "9"}}) {
    // A run without Z tells how often the key is read: at least once after
    // each step of the report.
    start();
    setCounts(cells);
    fakes.keys.tests = 0;
    press("BUTTON3");
    ASSERT_EQ(quadrix->state().lastCalculation, CalculationEnd::Completed);
    const int points = fakes.keys.tests;
    EXPECT_GE(points, 4);
    for (int at = 1; at <= points; ++at) {
      SCOPED_TRACE(::testing::Message() << "test " << at << " of " << points << " for " << cells[0]);
      Quadrix& program = start();
      setCounts(cells);
      program.state().pTextChiSquare = "old"_sj;
      auto keys = std::make_unique<ZAtOneReading>();
      keys->at = at;
      ZAtOneReading& reading = *keys;
      auto previous = std::exchange(ui::services().keys, std::move(keys));
      program.canvas().setRecording(true);
      fakes.messages.shown.clear();
      press("BUTTON3");
      const int readings = reading.readings;
      ui::services().keys = std::move(previous);
      // Cancelled at the very point that found Z held.
      EXPECT_EQ(readings, at);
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
