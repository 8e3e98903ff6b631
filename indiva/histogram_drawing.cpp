/*
 * Draws each group's histogram in a fixed frame: an outline with two 3-D frames and an upright
 * label, ticks splitting the height into fifths and the width into tenths, one bar per class, and
 * count and value labels. All steps use integer division of the frame size, so a frame not
 * divisible by 5 or 10 leaves a narrower last step.
 */
#include "indiva/histogram_drawing.hpp"

#include "ui/drawing_conventions.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::indiva {

using namespace ui;

// The 3-D frames lie one and two pixels outside the outline. The label is drawn in white and then
// in grey one pixel up and to the left, so the white shows as a highlight.
void DrawHistogramFrame(Canvas& c, const Frame& f, const char* groupLabel) {
  c.box(f.x0, f.y0, f.x1, f.y1, color::black);
  frame3D(c, f.x0 - 1, f.y0 - 1, f.x1 + 1, f.y1 + 1);
  frame3D(c, f.x0 - 2, f.y0 - 2, f.x1 + 2, f.y1 + 2);
  const text::Sjis label = text::toSjis(groupLabel);
  c.setTextColor(color::white);
  c.turnedText(f.x1 + 5, f.y1 - 13, label);
  c.setTextColor(color::grey);
  c.turnedText(f.x1 + 4, f.y1 - 14, label);
}

// For frame A, (275−195)/5 = 16 gives left ticks at 16, 32, 48 and 64 pixels down, and 190/10 = 19
// gives bottom ticks every 19 pixels. Every tick is 4 pixels long.
void DrawHistogramTicks(Canvas& c, const Frame& f) {
  for (int i = 1; i <= 4; ++i)
    c.line(f.x0, f.y0 + (f.y1 - f.y0) / 5 * i, f.x0 + 4, f.y0 + (f.y1 - f.y0) / 5 * i, color::black);
  for (int i = 1; i <= 9; ++i)
    c.line(f.x0 + (f.x1 - f.x0) / 10 * i, f.y1, f.x0 + (f.x1 - f.x0) / 10 * i, f.y1 - 4, color::black);
}

void DrawHistogram(Canvas& c, const Frame& f, const stats::HistogramCounts& classes) {
  c.setFillColor(color::plotGrey);
  c.setLineColor(color::plotGrey);
  c.filledBox(f.x0, f.y0, f.x1, f.y1);
  c.box(f.x0, f.y0, f.x1, f.y1, color::black);
  DrawHistogramTicks(c, f);
  c.setFillColor(color::white);
  c.setLineColor(color::black);
  // Class k spans the k-th tenth of the width and rises h pixels from the bottom edge. The outline
  // is drawn again afterwards so the bars do not cover it.
  for (int k = 1; k <= stats::kHistogramClasses; ++k) {
    const int h = stats::HistogramBarHeight(classes.counts[static_cast<std::size_t>(k - 1)], classes.yTop, f.y1 - f.y0);
    c.filledBox(f.x0 + (f.x1 - f.x0) / 10 * (k - 1), f.y1, f.x0 + (f.x1 - f.x0) / 10 * k, f.y1 - h);
  }
  c.box(f.x0, f.y0, f.x1, f.y1, color::black);
}

namespace {
// Six labels run from yTop at the top edge down to 0 at the bottom, each 5 pixels above its line.
// With yTop 50 they read 50, 40, 30, 20, 10, 0.
void countAxis(Canvas& c, const Frame& f, double yTop) {
  for (int k = 1; k <= 6; ++k) {
    shadowText(c, f.x0 - 38, f.y0 + (f.y1 - f.y0) / 5 * (k - 1) - 5, text::formatPicture(yTop / 5 * (6 - k), "#####"));
  }
}
}  // namespace

// The minimum, midpoint and maximum of the range sit under B's left edge, centre and right edge,
// each shifted 56 pixels left.
void DrawHistogramLabels(Canvas& c, double yTopA, double yTopB, double rangeMin, double rangeMax) {
  c.setFont({face::mincho, 12});
  countAxis(c, histogramFrameA, yTopA);
  countAxis(c, histogramFrameB, yTopB);
  const Frame& f = histogramFrameB;
  const char* picture = "#########.##";
  shadowText(c, f.x0 - 56, f.y1 + 6, text::formatPicture(rangeMin, picture));
  shadowText(c, f.x0 + (f.x1 - f.x0) / 2 - 56, f.y1 + 6, text::formatPicture((rangeMin + rangeMax) / 2, picture));
  shadowText(c, f.x1 - 56, f.y1 + 6, text::formatPicture(rangeMax, picture));
}

}  // namespace morvane::indiva
