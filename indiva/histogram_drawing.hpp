#pragma once
// The histograms of the two groups in their frames on the window, and the
// labels of their axes.

#include "twosample/stats/histogram_classes.hpp"
#include "ui/canvas.hpp"

namespace morvane::indiva {

struct Frame {
  int x0, y0, x1, y1;
};
inline constexpr Frame histogramFrameA{780, 195, 970, 275};
inline constexpr Frame histogramFrameB{780, 288, 970, 368};

// Plot area, ticks, one white bar a class and the outline.
void DrawHistogram(ui::Canvas& canvas, const Frame& frame, const stats::HistogramCounts& classes);

// The count axis of each frame and the common value axis under B's frame.
void DrawHistogramLabels(ui::Canvas& canvas, double yTopA, double yTopB, double rangeMin, double rangeMax);

}  // namespace morvane::indiva
