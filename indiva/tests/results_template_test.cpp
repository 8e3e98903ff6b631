/*
 * Checks the results template that SAKUZU draws on the canvas, plus the window's state after
 * start. Recorded draw operations are searched by text and colour to check each label's position,
 * font and shadow, including the turned histogram labels. Pixel reads check the tick marks. The
 * tests also check that a fresh SAKUZU restores the start picture, that the form has fixed size
 * and tab order, and that TIMER1 switches itself off after a short wait.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <fstream>

#include "indiva/tests/indiva_fixture.hpp"
#include "suite/status_panels.hpp"
#include "ui/drawing_conventions.hpp"

using namespace morvane;
using namespace morvane::indiva;
using namespace morvane::indiva::testing;
using ui::DrawOp;

namespace {

// Looks up a draw operation whose text is the code page 932 form of utf8 and whose colour matches.
// Both plain and turned text qualify, and the first match is returned, or null if there is none.
const DrawOp* findText(const std::vector<DrawOp>& ops, const std::string& utf8, ui::Rgb color) {
  const auto sjis = text::toSjis(utf8);
  for (const auto& op : ops) {
    if ((op.kind == DrawOp::Kind::Text || op.kind == DrawOp::Kind::TurnedText) && op.text == sjis &&
        op.color == color) {
      return &op;
    }
  }
  return nullptr;
}

}  // namespace

using ResultsTemplate = IndivaTest;

TEST_F(ResultsTemplate, DrawsEveryTextAtItsPositionWithItsShadow) {
  std::filesystem::create_directory("SYS_F");
  // Writes a 256-byte version record whose first field is 1.06, which the banner text then
  // carries.
  std::ofstream("SYS_F/M_VERS") << "1.06" << std::string(252, ' ');
  Indiva& program = start();
  // Recording has to be on before SAKUZU, or ops() holds no operations to search.
  program.canvas().setRecording(true);
  program.SAKUZU();
  const auto& ops = program.canvas().ops();

  struct Expected {
    std::string text;
    int x, y;
    int size;
    bool italic, bold;
  };
  // Each entry gives the grey text's top-left point, point size and style.
  const Expected expected[] = {
      {"The Morvane ver.1.06", 11, 36, 14, true, false},
      {"File", 342, 10, 22, true, true},
      {"：", 390, 12, 22, false, true},
      {"独立な２標本の差の検定", 10, 8, 24, true, true},
      {"*** indicator ***", 407, 43, 16, true, false},
      {"表   題", 345, 77, 18, false, false},
      {"A group の説明", 322, 108, 16, false, false},
      {"B group の説明", 322, 138, 16, false, false},
      {"****** TEST OF HOMOGENEITY OF TWO SAMPLES ******", 330, 175, 16, false, false},
      {"Histograms", 835, 175, 16, true, false},
      {"(1) Elementary Statistics", 310, 200, 16, false, false},
      {"Sample      Mean       S.D.       S.E.", 420, 225, 16, false, false},
      {"(2) Investigation of Normal Distribution", 310, 300, 16, false, false},
      {"Skewness", 447, 325, 16, false, false},
      {"Kurtosis", 620, 325, 16, false, false},
      {"(3) F test of variance", 310, 448, 16, false, false},
      {"(4) Student t test of means", 310, 504, 16, false, false},
      {"(5) Welch t test of means", 310, 560, 16, false, false},
      {"(6) Wilcoxon rank-sum test", 310, 616, 16, false, false},
  };
  for (const auto& e : expected) {
    const DrawOp* text = findText(ops, e.text, ui::color::grey);
    ASSERT_NE(text, nullptr) << e.text;
    EXPECT_EQ(text->x1, e.x) << e.text;
    EXPECT_EQ(text->y1, e.y) << e.text;
    EXPECT_EQ(text->font.size, e.size) << e.text;
    EXPECT_EQ(text->font.italic, e.italic) << e.text;
    EXPECT_EQ(text->font.bold, e.bold) << e.text;
    // Most grey texts have a white copy one pixel right and one pixel down. File and the colon use
    // silver instead.
    const bool silverShadow = e.text == "File" || e.text == "：";
    const bool relief = e.text == "独立な２標本の差の検定";
    // The title is drawn in relief, with white two pixels to the left and silver one pixel to the
    // right.
    if (relief) {
      const DrawOp* white = findText(ops, e.text, ui::color::white);
      const DrawOp* silver = findText(ops, e.text, ui::color::silver);
      ASSERT_TRUE(white && silver);
      EXPECT_EQ(white->x1, e.x - 2);
      EXPECT_EQ(silver->x1, e.x + 1);
    } else {
      const DrawOp* shadow = findText(ops, e.text, silverShadow ? ui::color::silver : ui::color::white);
      ASSERT_NE(shadow, nullptr) << e.text;
      EXPECT_EQ(shadow->x1, e.x + 1) << e.text;
      EXPECT_EQ(shadow->y1, e.y + 1) << e.text;
    }
  }
  // The group labels of the histogram frames, turned to read upward.
  const DrawOp* labelA = findText(ops, "A group", ui::color::grey);
  int turned = 0;
  for (const auto& op : ops) {
    // Exactly two grey texts are turned, both at x 974, one for each histogram frame.
    if (op.kind == DrawOp::Kind::TurnedText && op.color == ui::color::grey) {
      ++turned;
      EXPECT_EQ(op.x1, 974);
      EXPECT_TRUE(op.y1 == 261 || op.y1 == 354);
    }
  }
  EXPECT_EQ(turned, 2);
  EXPECT_NE(labelA, nullptr);

  // Ticks of group A's histogram.
  auto& canvas = program.canvas();
  // Y-axis ticks sit at x 782 every 16 pixels, and x-axis ticks sit on y 273 every 19 pixels from
  // x 799. Inside the frame the plot colour shows.
  for (int y : {211, 227, 243, 259}) EXPECT_EQ(canvas.pixel(782, y), ui::color::black) << y;
  for (int x = 799; x <= 951; x += 19) EXPECT_EQ(canvas.pixel(x, 273), ui::color::black) << x;
  EXPECT_EQ(canvas.pixel(790, 220), ui::color::plotGrey);
}

TEST_F(ResultsTemplate, AnEmptyVersionGivesTheBannerAlone) {
  std::filesystem::create_directory("SYS_F");
  // A blank version record leaves only the banner's prefix with nothing after it.
  std::ofstream("SYS_F/M_VERS") << std::string(256, ' ');
  Indiva& program = start();
  program.canvas().setRecording(true);
  program.SAKUZU();
  EXPECT_NE(findText(program.canvas().ops(), "The Morvane ver.", ui::color::grey), nullptr);
}

TEST_F(ResultsTemplate, RedrawingGivesBackTheStartPicture) {
  Indiva& program = start();
  const QImage atStart = program.canvas().image();
  auto& c = program.canvas();
  // Paints over the report area and the indicator, so that SAKUZU has to redraw both to match the
  // start image.
  c.filledBox(310, 200, 900, 600, ui::color::red);  // a report
  suite::DrawIndicatorSquare(c, 3);
  program.SAKUZU();
  EXPECT_EQ(program.canvas().image(), atStart);
}

TEST_F(ResultsTemplate, WindowAfterStartShowsControlsAndIsFixedSize) {
  Indiva& program = start();
  auto& form = program.form();
  EXPECT_TRUE(form.widget()->isVisible());
  // A fixed-size window has equal minimum and maximum sizes.
  EXPECT_EQ(form.widget()->minimumSize(), form.widget()->maximumSize());
  EXPECT_EQ(form.caption(), "独立な２標本の差の検定"_sj);
  EXPECT_EQ(form.textBox("EDIT1").text(), "  No.");
  EXPECT_EQ(form.textBox("EDIT2").text(), "  No.");
  EXPECT_EQ(form.textBox("EDIT3").text(), "  A group");
  EXPECT_EQ(form.textBox("EDIT4").text(), "  B group");
  EXPECT_EQ(form.button("BUTTON3").caption(), "計   算"_sj);
  EXPECT_EQ(form.button("BUTTON14").caption(), "終 了"_sj);
  EXPECT_EQ(form.listBox("LIST1").count(), 0);
  EXPECT_EQ(form.listBox("LIST1").widget()->height(), 374);
  EXPECT_TRUE(form.listBox("LIST1").font().underline);
  EXPECT_EQ(form.listBox("LIST1").font().face, ui::face::gothic);

  // Tab from the list skips the disabled header box.
  QWidget* next = form.listBox("LIST1").widget()->nextInFocusChain();
  while (!next->isEnabled() || (next->focusPolicy() & Qt::TabFocus) == 0) next = next->nextInFocusChain();
  // Walks the focus chain past disabled or untabbable widgets, which must lead from LIST1 to
  // BUTTON1.
  EXPECT_EQ(next, form.button("BUTTON1").widget());

  const char* png = getenv("MORVANE_SCREENSHOT");
  // Saves a picture of the window only when that environment variable names a file.
  if (png != nullptr) form.widget()->grab().save(png);
}

TEST_F(ResultsTemplate, TimerReturnsThePanelsToRestOnceAfterStart) {
  Indiva& program = start();
  auto& c = program.canvas();
  suite::ShowCompleteText(c);
  suite::DrawIndicatorSquare(c, 1);
  ASSERT_TRUE(program.form().timer("TIMER1").timerEnabled());
  QElapsedTimer clock;
  clock.start();
  while (program.form().timer("TIMER1").timerEnabled() && clock.elapsed() < 3000) QApplication::processEvents();
  // Events are processed for at most three seconds; by then TIMER1 must have turned itself off and
  // repainted the indicator area in the background colour.
  EXPECT_FALSE(program.form().timer("TIMER1").timerEnabled());
  EXPECT_EQ(c.pixel(660, 50), ui::color::background);
}
