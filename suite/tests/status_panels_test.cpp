/*
 * Checks the indicator panel: how a count of done items maps to one of 20 squares, where squares
 * land on the canvas, what a reset leaves drawn and restores, and how a progress phase and the
 * form's timer return the panel to rest.
 */
#include "suite/status_panels.hpp"

#include <gtest/gtest.h>

#include "ui/form.hpp"
#include "ui/runtime.hpp"

using namespace morvane;
using namespace morvane::suite;

// The expected square is 20 i / n rounded up: 6 of 100 gives 1.2, so 2; 1 of 3 gives 6.67, so 7.
TEST(PercentSquare, StepsEveryFivePercentUpToTwenty) {
  struct Case {
    long long i, n;
    int square;
  };
  const Case cases[] = {
      {1, 100, 1}, {5, 100, 1}, {6, 100, 2},  {10, 100, 2}, {96, 100, 20}, {100, 100, 20},
      {1, 10, 2},  {2, 10, 4},  {10, 10, 20}, {1, 1, 20},   {1, 3, 7},     {1, 600000, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(PercentSquare(c.i, c.n), c.square) << c.i << "/" << c.n;
}

TEST(StatusPanels, SquaresStandFourteenPixelsApartAndRestLooksEmpty) {
  ui::Canvas canvas(1000, 100);
  canvas.setRecording(true);
  DrawIndicatorSquare(canvas, 1);
  // Square 24 lies past the twentieth and is still drawn, 14 pixels a step from square 1, so its
  // right edge reaches column 989.
  DrawIndicatorSquare(canvas, 24);
  EXPECT_EQ(canvas.pixel(657, 44), ui::color::green);
  EXPECT_EQ(canvas.pixel(667, 58), ui::color::green);
  EXPECT_EQ(canvas.pixel(989, 58), ui::color::green);
  // Column 668 is the gap between squares 1 and 2.
  EXPECT_NE(canvas.pixel(668, 50), ui::color::green);

  canvas.clearOps();
  ResetStatusPanels(canvas);
  EXPECT_NE(canvas.pixel(989, 58), ui::color::green);
  EXPECT_EQ(canvas.pixel(700, 50), ui::color::background);
  std::vector<ui::DrawOp> texts;
  for (const auto& op : canvas.ops()) {
    if (op.kind == ui::DrawOp::Kind::Text) texts.push_back(op);
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "*** indicator ***");
  EXPECT_EQ(texts[1].x1, 407);
  EXPECT_EQ(texts[1].y1, 43);
  EXPECT_TRUE(texts[1].font.italic);
  EXPECT_EQ(texts[0].color, ui::color::white);
  // After drawing a white text and an italic one, the reset leaves the canvas with black text and
  // an upright font.
  EXPECT_EQ(canvas.textColor(), ui::color::black);
  EXPECT_FALSE(canvas.font().italic);
}

TEST(StatusPanels, AProgressPhaseGrowsToItsLastSquareAndTheTimerReturnsThePanelsToRest) {
  // The runtime is one shared instance, reset before and after so a timer of this form does not
  // reach other tests.
  ui::Runtime::instance().reset();
  ui::FormSpec layout;
  layout.caption = "test";
  layout.width = 1000;
  layout.height = 100;
  layout.controls = {{ui::ControlKind::Timer, "TIMER1", 0, 0, 0, 0, ui::style::none, 800}};
  ui::Form form(layout);
  ui::Canvas& canvas = form.canvas();
  ProgressPhase(canvas, 4);
  EXPECT_EQ(canvas.pixel(657 + 14 * 3, 50), ui::color::green);
  EXPECT_NE(canvas.pixel(657 + 14 * 4, 50), ui::color::green);

  ASSERT_TRUE(form.timer("TIMER1").timerEnabled());
  TIMER1_TIMER(form);
  EXPECT_FALSE(form.timer("TIMER1").timerEnabled());
  EXPECT_EQ(canvas.pixel(657 + 14 * 3, 50), ui::color::background);
  ui::Runtime::instance().reset();
}
