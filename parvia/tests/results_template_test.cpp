/*
 * Checks the results template that SAKUZU draws on the program's canvas. With recording on, the
 * canvas keeps its draw ops, which the tests search for texts, shadows and tick lines; the last
 * test compares pixels instead, to show the template repaints its panels as they were at start-up.
 */
#include "parvia/results_template.hpp"

#include "parvia/tests/parvia_fixture.hpp"
#include "ui/testing/draw_ops.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
using ui::DrawOp;

namespace {

// True when some black line has exactly these end points, in this order.
bool hasLine(const std::vector<DrawOp>& ops, int x1, int y1, int x2, int y2) {
  for (const auto& op : ops) {
    if (op.kind == DrawOp::Kind::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 &&
        op.color == ui::color::black) {
      return true;
    }
  }
  return false;
}

}  // namespace

using ResultsTemplate = ParviaTest;

// Every heading is drawn in grey over a shadow drawn first, offset by the given amounts and white
// unless silver is given; the title's shadow sits up and to the left.
TEST_F(ResultsTemplate, DrawsEveryTextAtItsPositionWithItsShadow) {
  Parvia& program = start();
  program.canvas().setRecording(true);
  program.SAKUZU();
  const auto& ops = program.canvas().ops();

  struct Expected {
    std::string text;
    int x, y;
    int size;
    bool italic;
    int shadowDx, shadowDy;
    ui::Rgb shadow = ui::color::white;
  };
  const Expected expected[] = {
      {"The Morvane ver.1.00", 11, 36, 14, true, 1, 1},
      {"File", 372, 10, 22, true, 1, 1, ui::color::silver},
      {"：", 420, 12, 22, false, 1, 1, ui::color::silver},
      {"対応のある２標本の差の検定", 10, 8, 24, true, -2, -2},
      {"*** indicator ***", 407, 43, 16, true, 1, 1},
      {"表   題", 345, 77, 18, false, 1, 1},
      {"A group の説明", 322, 108, 16, false, 1, 1},
      {"B group の説明", 322, 138, 16, false, 1, 1},
      {"****** TEST OF HOMOGENEITY OF PAIRED TWO SAMPLES ******", 420, 173, 16, false, 1, 1},
      {"Histograms", 438, 193, 16, true, 1, 1},
      {"Histogram( B - A group )", 733, 193, 16, true, 1, 1},
      {"A group", 584, 275, 16, false, 1, 1},
      {"B group", 584, 360, 16, false, 1, 1},
      {"(1) Elementary Statistics", 310, 395, 16, false, 1, 1},
      {"Sample        Mean        S.D.       S.E.      MIN        MAX", 472, 415, 16, false, 1, 1},
      {"  A group", 340, 436, 16, false, 1, 0},
      {"  B group", 340, 456, 16, false, 1, 0},
      {"B-A group", 340, 476, 16, false, 1, 0},
      {"(2) Investigation of Normal Distribution ( B-A group )", 310, 501, 16, false, 1, 0},
      {" Skewness", 340, 528, 16, false, 1, 1},
      {" Kurtosis", 340, 548, 16, false, 1, 1},
      {"(3) Paired t test of means", 310, 573, 16, false, 1, 1},
      {"(4) Wilcoxon signed-rank sum test", 310, 628, 16, false, 1, 1},
  };
  for (const auto& e : expected) {
    const DrawOp* text = ui::fake::drawnText(ops, e.text, ui::color::grey);
    ASSERT_NE(text, nullptr) << e.text;
    EXPECT_EQ(text->x1, e.x) << e.text;
    EXPECT_EQ(text->y1, e.y) << e.text;
    EXPECT_EQ(text->font.size, e.size) << e.text;
    EXPECT_EQ(text->font.italic, e.italic) << e.text;
    const DrawOp* shadow = ui::fake::drawnText(ops, e.text, e.shadow);
    ASSERT_NE(shadow, nullptr) << e.text;
    EXPECT_EQ(shadow->x1, e.x + e.shadowDx) << e.text;
    EXPECT_EQ(shadow->y1, e.y + e.shadowDy) << e.text;
    // Comparing places in the op list: the shadow comes first, so the grey text covers it.
    EXPECT_LT(shadow - ops.data(), text - ops.data()) << e.text;
  }
}

TEST_F(ResultsTemplate, TheDifferenceFrameIsLargerAndUnlabelled) {
  Parvia& program = start();
  program.canvas().setRecording(true);
  program.SAKUZU();
  const auto& ops = program.canvas().ops();
  const auto& f = histogramFrameDifference;
  EXPECT_EQ(f.x1 - f.x0, 290);
  EXPECT_EQ(f.y1 - f.y0, 155);
  // Ticks 4 pixels long split the 290-wide floor into ten classes of 29 and the 155-tall side into
  // five steps of 31.
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(hasLine(ops, 680 + 29 * k, 370, 680 + 29 * k, 366)) << k;
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(hasLine(ops, 680, 215 + 31 * k, 684, 215 + 31 * k)) << k;
  int groupLabels = 0;
  for (const auto& op : ops) {
    // Any text op right of the frame's right edge would be a group label.
    if (op.kind == DrawOp::Kind::Text && op.x1 > f.x1) ++groupLabels;
  }
  EXPECT_EQ(groupLabels, 0);
}

TEST_F(ResultsTemplate, ErasesEverythingAnEarlierReportDrewInItsPanels) {
  Parvia& program = start();
  // copy() takes a deep copy, so the snapshot keeps the pixels as they were.
  const QImage before = program.canvas().image().copy();
  auto& c = program.canvas();
  // Red over the large results panel and the two strips above it.
  c.filledBox(300, 65, 995, 684, ui::color::red);
  c.filledBox(300, 41, 650, 61, ui::color::red);
  c.filledBox(653, 41, 995, 61, ui::color::red);
  program.SAKUZU();
  // SAKUZU repaints all three areas to the start-up pixels.
  EXPECT_EQ(program.canvas().image(), before);
}
