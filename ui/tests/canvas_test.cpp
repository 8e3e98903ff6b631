/*
 * Checks the canvas drawing rules the programs rely on. Boxes and lines cover both end pixels, and
 * recorded text operations keep their position, font and colour. Japanese text draws in a
 * fixed-pitch face, turned text runs upward from its position, and the 3D frame puts its white
 * edges at the right and bottom.
 */
#include "ui/canvas.hpp"

#include <gtest/gtest.h>

#include "ui/drawing_conventions.hpp"

using namespace morvane::ui;

TEST(Canvas, BoxesAndLinesIncludeBothCornerPixels) {
  Canvas canvas(40, 40);
  canvas.clear(color::background);
  // box(5,6,15,16) is inclusive, so (15,16) is set while (16,16), one past it, is not. The inside
  // at (10,10) stays background because box only outlines.
  canvas.box(5, 6, 15, 16, color::black);
  EXPECT_EQ(canvas.pixel(5, 6), color::black);
  EXPECT_EQ(canvas.pixel(15, 16), color::black);
  EXPECT_EQ(canvas.pixel(15, 6), color::black);
  EXPECT_EQ(canvas.pixel(16, 16), color::background);
  EXPECT_EQ(canvas.pixel(10, 10), color::background);

  canvas.filledBox(20, 20, 30, 24, color::green);
  EXPECT_EQ(canvas.pixel(20, 20), color::green);
  EXPECT_EQ(canvas.pixel(30, 24), color::green);
  EXPECT_EQ(canvas.pixel(31, 24), color::background);

  // A line from x 0 to x 9 sets ten pixels; x 10 stays background.
  canvas.line(0, 39, 9, 39, color::red);
  EXPECT_EQ(canvas.pixel(0, 39), color::red);
  EXPECT_EQ(canvas.pixel(9, 39), color::red);
  EXPECT_EQ(canvas.pixel(10, 39), color::background);

  canvas.setFillColor(color::white);
  canvas.setLineColor(color::grey);
  // Given no colour, filledBox edges in the line colour and fills with the fill colour, so the
  // corners come out grey and the centre white.
  canvas.filledBox(2, 30, 6, 34);
  EXPECT_EQ(canvas.pixel(2, 30), color::grey);
  EXPECT_EQ(canvas.pixel(6, 34), color::grey);
  EXPECT_EQ(canvas.pixel(4, 32), color::white);
}

TEST(Canvas, RecordsTextsWithPositionFontAndColour) {
  Canvas canvas(200, 100);
  canvas.setRecording(true);
  canvas.setFont({face::mincho, 16, false, true});
  // shadowText records two text operations: first a white copy one pixel right and down at
  // (11,21), then the grey text at (10,20).
  shadowText(canvas, 10, 20, "A group");
  ASSERT_EQ(canvas.ops().size(), 2u);
  const DrawOp shadow = canvas.ops()[0];
  const DrawOp text = canvas.ops()[1];
  EXPECT_EQ(shadow.kind, DrawOp::Kind::Text);
  EXPECT_EQ(shadow.x1, 11);
  EXPECT_EQ(shadow.y1, 21);
  EXPECT_EQ(shadow.color, color::white);
  EXPECT_EQ(text.x1, 10);
  EXPECT_EQ(text.y1, 20);
  EXPECT_EQ(text.color, color::grey);
  EXPECT_EQ(text.text, "A group");
  EXPECT_TRUE(text.font.italic);
  EXPECT_EQ(text.font.size, 16);

  // The text position continues after the last text (read before drawing
  // again, which may move the recorded operations).
  const int textEnd = text.x2;
  // A text call without a position starts at the x2 where the last text ended, on the same y.
  canvas.text("!");
  EXPECT_EQ(canvas.ops().back().x1, textEnd);
  EXPECT_EQ(canvas.ops().back().y1, 20);
}

TEST(Canvas, DrawsJapaneseTextWithTheMappedFaces) {
  Canvas canvas(120, 40);
  canvas.clear(color::white);
  canvas.setTextColor(color::black);
  canvas.setFont({face::gothic, 16});
  canvas.text(2, 2, "独立な"_sj);
  int dark = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) dark += canvas.pixel(x, y) == color::white ? 0 : 1;
  }
  // More than 50 dark pixels shows that the three characters produced glyphs rather than blanks or
  // nothing.
  EXPECT_GT(dark, 50);
  // A fixed-pitch face: one double-byte character is as wide as two digits.
  EXPECT_EQ(canvas.textWidth("表"_sj), canvas.textWidth("12"));
  // Text goes into its cell below the position: nothing above it.
  for (int x = 0; x < 120; ++x) EXPECT_EQ(canvas.pixel(x, 1), color::white);
}

TEST(Canvas, TurnedTextReadsUpwardFromItsPosition) {
  Canvas canvas(60, 120);
  canvas.clear(color::white);
  canvas.setTextColor(color::black);
  canvas.setFont({face::mincho, 16});
  // The turned text starts at (20,110) and runs upward. Every inked pixel must lie at x 20 or to
  // its right, and none below y 110.
  canvas.turnedText(20, 110, "A group");
  int left = 0, right = 0, below = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (canvas.pixel(x, y) == color::white) continue;
      (x < 20 ? left : right)++;
      if (y > 110) ++below;
    }
  }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(below, 0);
  EXPECT_GT(right, 30);
}

TEST(DrawingConventions, Frame3DHasWhiteRightAndBottomEdges) {
  Canvas canvas(50, 50);
  canvas.clear(color::red);
  filledFrame3D(canvas, 10, 10, 40, 30);
  // For the frame from (10,10) to (40,30), the left and top edges are grey and the right (x 40)
  // and bottom (y 30) edges are white. The inside is background, and x 41 just outside keeps the
  // red.
  EXPECT_EQ(canvas.pixel(10, 10), color::grey);
  EXPECT_EQ(canvas.pixel(10, 20), color::grey);
  EXPECT_EQ(canvas.pixel(40, 20), color::white);
  EXPECT_EQ(canvas.pixel(25, 30), color::white);
  EXPECT_EQ(canvas.pixel(25, 20), color::background);
  EXPECT_EQ(canvas.pixel(41, 20), color::red);
}
