/*
 * Draws a histogram on a ui::Canvas in window pixels. DrawEmptyHistogramFrame and DrawHistogram
 * first fill the plot area, then lay black ticks over it: fifths down the left edge and tenths
 * along the bottom. The scale functions only write shadow text, so they go after the frame and the
 * bars. Every step is an integer division of the frame's width or height, so a remainder is left
 * at the far end: with a width of 205 the step is 20, and the tenth bar ends at x0 + 200.
 */
#include "twosample/histogram_drawing.hpp"

#include "ui/drawing_conventions.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::twosample {

using namespace ui;

void DrawHistogramFrame(Canvas& c, const HistogramFrame& f, const GroupLabel& label) {
  c.box(f.x0, f.y0, f.x1, f.y1, color::black);
  // Two 3-D frames stand one and two pixels outside the black outline.
  frame3D(c, f.x0 - 1, f.y0 - 1, f.x1 + 1, f.y1 + 1);
  frame3D(c, f.x0 - 2, f.y0 - 2, f.x1 + 2, f.y1 + 2);
  if (label.text == nullptr) return;
  const text::Sjis t = text::toSjis(label.text);
  c.setTextColor(color::white);
  c.turnedText(f.x1 + 5, f.y1 - label.rise + 1, t);
  c.setTextColor(color::grey);
  c.turnedText(f.x1 + 4, f.y1 - label.rise, t);
}

void DrawHistogramTicks(Canvas& c, const HistogramFrame& f) {
  for (int i = 1; i <= 4; ++i)
    c.line(f.x0, f.y0 + (f.y1 - f.y0) / 5 * i, f.x0 + 4, f.y0 + (f.y1 - f.y0) / 5 * i, color::black);
  for (int i = 1; i <= 9; ++i)
    c.line(f.x0 + (f.x1 - f.x0) / 10 * i, f.y1, f.x0 + (f.x1 - f.x0) / 10 * i, f.y1 - 4, color::black);
}

void DrawEmptyHistogramFrame(Canvas& c, const HistogramFrame& f, const GroupLabel& label) {
  c.setFillColor(color::plotGrey);
  c.setLineColor(color::plotGrey);
  c.filledBox(f.x0, f.y0, f.x1, f.y1);
  DrawHistogramFrame(c, f, label);
  DrawHistogramTicks(c, f);
  // Leaves the line colour at plot grey for whatever is drawn next.
  c.setLineColor(color::plotGrey);
}

void DrawHistogram(Canvas& c, const HistogramFrame& f, const stats::HistogramCounts& classes) {
  c.setFillColor(color::plotGrey);
  c.setLineColor(color::plotGrey);
  c.filledBox(f.x0, f.y0, f.x1, f.y1);
  c.box(f.x0, f.y0, f.x1, f.y1, color::black);
  DrawHistogramTicks(c, f);
  c.setFillColor(color::white);
  c.setLineColor(color::black);
  for (int k = 1; k <= stats::kHistogramClasses; ++k) {
    const int h = stats::HistogramBarHeight(classes.counts[static_cast<std::size_t>(k - 1)], classes.yTop, f.y1 - f.y0);
    c.filledBox(f.x0 + (f.x1 - f.x0) / 10 * (k - 1), f.y1, f.x0 + (f.x1 - f.x0) / 10 * k, f.y1 - h);
  }
  // The outline is drawn again over the edges of the bars that meet the frame.
  c.box(f.x0, f.y0, f.x1, f.y1, color::black);
}

void DrawCountScale(Canvas& c, const HistogramFrame& f, double yTop, const ScaleOffsets& at) {
  for (int k = 1; k <= 6; ++k) {
    // Label k shows yTop / 5 * (6 - k): with yTop 50, the labels run from 50 at the top edge down
    // to 0.
    shadowText(c, f.x0 + at.countX, f.y0 + (f.y1 - f.y0) / 5 * (k - 1) + at.countY,
               text::formatPicture(yTop / 5 * (6 - k), "#####"));
  }
}

void DrawValueScale(Canvas& c, const HistogramFrame& f, double rangeMin, double rangeMax, const ScaleOffsets& at) {
  const char* picture = "#########.##";
  const int y = f.y1 + at.valueY;
  shadowText(c, f.x0 + at.valueX, y, text::formatPicture(rangeMin, picture));
  shadowText(c, f.x0 + (f.x1 - f.x0) / 2 + at.valueX, y, text::formatPicture((rangeMin + rangeMax) / 2, picture));
  shadowText(c, f.x1 + at.valueX, y, text::formatPicture(rangeMax, picture));
}

void DrawGroupScales(Canvas& c, const HistogramFrame& upper, double yTopUpper, const HistogramFrame& lower,
                     double yTopLower, double rangeMin, double rangeMax) {
  DrawCountScale(c, upper, yTopUpper);
  DrawCountScale(c, lower, yTopLower);
  DrawValueScale(c, lower, rangeMin, rangeMax);
}

}  // namespace morvane::twosample
