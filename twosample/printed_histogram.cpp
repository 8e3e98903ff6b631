/*
 * Prints histograms on a PrintDevice in 0.1 mm, following the window drawing but with fractional
 * steps. The tick and bar positions divide the frame's width and height as doubles, so the tenth
 * bar ends exactly at x1. Each function sets a pen width before an outline and then returns it to
 * 0, so later drawing starts with the thinnest pen. The scale functions print numbers through the
 * device's picture formatting, placed by offsets suited to the page.
 */
#include "twosample/printed_histogram.hpp"

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using namespace ui;

namespace {
constexpr double tickLength = 8;
}  // namespace

void PrintHistogram(PrintDevice& p, const HistogramFrame& f, const stats::HistogramCounts& classes,
                    double firstOutlinePen) {
  p.filledBox(f.x0, f.y0, f.x1, f.y1, color::plotGrey);
  p.setPenWidth(firstOutlinePen);
  p.box(f.x0, f.y0, f.x1, f.y1, color::black);
  p.setPenWidth(0);
  const double yStep = (f.y1 - f.y0) / 5.0;
  const double xStep = (f.x1 - f.x0) / 10.0;
  for (int k = 1; k <= 4; ++k) p.line(f.x0, f.y0 + yStep * k, f.x0 + tickLength, f.y0 + yStep * k, color::black);
  for (int k = 1; k <= 9; ++k) p.line(f.x0 + xStep * k, f.y1, f.x0 + xStep * k, f.y1 - tickLength, color::black);
  for (int j = 1; j <= stats::kHistogramClasses; ++j) {
    // The bar height is in whole units, though the x steps are fractional.
    const int h = stats::HistogramBarHeight(classes.counts[static_cast<std::size_t>(j - 1)], classes.yTop, f.y1 - f.y0);
    p.filledBox(f.x0 + xStep * (j - 1), f.y1, f.x0 + xStep * j, f.y1 - h, color::white, color::black);
  }
  p.setPenWidth(printedFramePen);
  p.box(f.x0, f.y0, f.x1, f.y1, color::black);
  p.setPenWidth(0);
}

void PrintHistogramFrame(PrintDevice& p, const HistogramFrame& f, const char* caption) {
  p.setPenWidth(printedFramePen);
  p.box(f.x0, f.y0, f.x1, f.y1, color::black);
  // The caption sits at a fixed rise of 90, where the window uses GroupLabel.rise.
  if (caption != nullptr) p.turnedText(f.x1 + 8, f.y1 - 90, text::toSjis(caption));
  p.setPenWidth(0);
}

void PrintCountScale(PrintDevice& p, const HistogramFrame& f, double yTop, const ScaleOffsets& at) {
  for (int k = 1; k <= 6; ++k)
    p.number(f.x0 + at.countX, f.y0 + (f.y1 - f.y0) / 5.0 * (k - 1) + at.countY, yTop / 5 * (6 - k), "#####");
}

void PrintValueScale(PrintDevice& p, const HistogramFrame& f, double rangeMin, double rangeMax,
                     const ScaleOffsets& at) {
  const char* picture = "#########.##";
  const double y = f.y1 + at.valueY;
  p.number(f.x0 + at.valueX, y, rangeMin, picture);
  p.number(f.x0 + (f.x1 - f.x0) / 2 + at.valueX, y, (rangeMin + rangeMax) / 2, picture);
  p.number(f.x1 + at.valueX, y, rangeMax, picture);
}

void PrintGroupScales(PrintDevice& p, const HistogramFrame& upper, double yTopUpper, const HistogramFrame& lower,
                      double yTopLower, double rangeMin, double rangeMax, const ScaleOffsets& at) {
  PrintCountScale(p, upper, yTopUpper, at);
  PrintCountScale(p, lower, yTopLower, at);
  PrintValueScale(p, lower, rangeMin, rangeMax, at);
}

}  // namespace morvane::twosample
