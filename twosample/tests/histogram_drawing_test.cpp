/*
 * Draws histogram frames, bars and scales on a recording canvas or printer and checks the
 * coordinates that follow from each frame. Every place is computed from the frame's corners and,
 * on paper, from the scale offsets, so the expected numbers below are traced from them.
 */
#include "twosample/histogram_drawing.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include "twosample/printed_histogram.hpp"
#include "ui/form.hpp"
#include "ui/testing/recording_printer.hpp"

using namespace morvane;
using namespace morvane::twosample;
using ui::DrawOp;

namespace {

// A frame wider and higher than the independent groups' frames, without a
// group label, as the paired program's frame of the differences is.
constexpr HistogramFrame wideFrame{680, 215, 970, 370};

// Collects pointers into the canvas's own op list, so they stay valid only while the canvas keeps
// those ops.
std::vector<const DrawOp*> opsOf(const ui::Canvas& canvas, DrawOp::Kind kind) {
  std::vector<const DrawOp*> out;
  for (const auto& op : canvas.ops())
    if (op.kind == kind) out.push_back(&op);
  return out;
}

class HistogramDrawing : public ::testing::Test {
 protected:
  ui::Form form{ui::FormSpec{"MAINFORM", "h", 1024, 768}};
  ui::Canvas& canvas = form.canvas();
};

}  // namespace

TEST_F(HistogramDrawing, TheTicksDivideAnyFrameInFifthsAndTenths) {
  canvas.setRecording(true);
  DrawEmptyHistogramFrame(canvas, wideFrame, {});
  std::vector<int> ys, xs;
  for (const DrawOp* op : opsOf(canvas, DrawOp::Kind::Line)) {
    if (op->x1 == 680 && op->x2 == 684) ys.push_back(op->y1);
    if (op->y1 == 370 && op->y2 == 366) xs.push_back(op->x1);
  }
  // The wide frame is 155 high, so the y ticks fall every 155/5 = 31 units up from 215, each 4
  // units long.
  EXPECT_EQ(ys, (std::vector<int>{246, 277, 308, 339}));
  // The frame is 290 wide, so the x ticks fall every 290/10 = 29 units from 680.
  EXPECT_EQ(xs, (std::vector<int>{709, 738, 767, 796, 825, 854, 883, 912, 941}));
  EXPECT_TRUE(opsOf(canvas, DrawOp::Kind::TurnedText).empty());  // no label
}

TEST_F(HistogramDrawing, AGroupLabelStandsAtItsRiseWithItsWhiteCopy) {
  canvas.setRecording(true);
  DrawHistogramFrame(canvas, {380, 215, 580, 285}, {"A group", 10});
  const auto labels = opsOf(canvas, DrawOp::Kind::TurnedText);
  ASSERT_EQ(labels.size(), 2u);
  // The label stands 5 right of the frame's x2 and 9 above its y2 (585 = 580 + 5, 276 = 285 - 9).
  // The white copy is drawn first, and the coloured one is set one unit up and left over it.
  EXPECT_EQ(std::pair(labels[0]->x1, labels[0]->y1), std::pair(585, 276));
  EXPECT_EQ(labels[0]->color, ui::color::white);
  EXPECT_EQ(std::pair(labels[1]->x1, labels[1]->y1), std::pair(584, 275));
}

TEST_F(HistogramDrawing, BarsAndScalesFollowTheFrame) {
  stats::HistogramCounts counts;
  counts.counts = {1, 0, 0, 0, 0, 0, 0, 0, 0, 5};
  counts.yTop = 5;
  canvas.setRecording(true);
  DrawHistogram(canvas, wideFrame, counts);
  DrawCountScale(canvas, wideFrame, counts.yTop);
  DrawValueScale(canvas, wideFrame, -1, 3);
  bool fullBar = false, lowBar = false;
  for (const DrawOp* op : opsOf(canvas, DrawOp::Kind::FilledBox)) {
    // There are ten bins 29 units wide. The count 5 against yTop 5 fills the bar to the top at
    // 215. The count 1 rises 155/5 = 31 units.
    fullBar |= op->x1 == 941 && op->x2 == 970 && op->y2 == 215;
    lowBar |= op->x1 == 680 && op->x2 == 709 && op->y2 == 370 - 31;
  }
  EXPECT_TRUE(fullBar);
  EXPECT_TRUE(lowBar);
  std::vector<std::pair<int, int>> at;
  for (const DrawOp* op : opsOf(canvas, DrawOp::Kind::Text))
    if (op->color == ui::color::grey) at.emplace_back(op->x1, op->y1);
  // Count labels stand at x 680 - 38 = 642, from y 210 (top minus 5) down in steps of 31. Value
  // labels stand at y 370 + 6 = 376, from x 624 in steps of 290/2 = 145.
  const std::vector<std::pair<int, int>> expected = {{642, 210}, {642, 241}, {642, 272}, {642, 303}, {642, 334},
                                                     {642, 365}, {624, 376}, {769, 376}, {914, 376}};
  EXPECT_EQ(at, expected);
}

TEST(PrintedHistogram, ScalesStandWhereTheProgramPlacesThem) {
  ui::fake::RecordingPrinter printer;
  auto& p = printer.device;
  stats::HistogramCounts counts;
  counts.counts = {0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
  counts.yTop = 10;
  constexpr HistogramFrame frame{1100, 320, 1950, 940};
  constexpr ScaleOffsets offsets{-112, -22, -190, 15};
  PrintHistogram(p, frame, counts, 0);
  PrintHistogramFrame(p, frame, nullptr);
  PrintCountScale(p, frame, counts.yTop, offsets);
  PrintValueScale(p, frame, 0, 10, offsets);
  std::vector<std::pair<double, double>> at;
  for (const auto& op : printer.ops())
    if (op.kind == ui::PrintOp::Kind::Text) at.emplace_back(op.x1, op.y1);
  // With the offsets, count labels stand at 1100 - 112 = 988 and start at 320 - 22 = 298, in steps
  // of 620/5 = 124. Value labels stand at 940 + 15 = 955, start at 1100 - 190 = 910, and step by
  // 850/2 = 425.
  const std::vector<std::pair<double, double>> expected = {{988, 298}, {988, 422}, {988, 546},  {988, 670}, {988, 794},
                                                           {988, 918}, {910, 955}, {1335, 955}, {1760, 955}};
  EXPECT_EQ(at, expected);
  bool bar = false;
  for (const auto& op : printer.ops())
    bar |= op.kind == ui::PrintOp::Kind::FilledBox && op.x1 == 1865 && op.y2 == 940 - 434;
  EXPECT_TRUE(bar);
}
