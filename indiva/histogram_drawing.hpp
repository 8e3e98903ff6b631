#pragma once
// The histograms of the two groups in their frames on the window, and the
// labels of their axes.

#include "stats/histogram_classes.hpp"
#include "ui/canvas.hpp"

namespace morvane::indiva {

struct Frame {
  int x0, y0, x1, y1;
};
inline constexpr Frame histogramFrameA{780, 195, 970, 275};
inline constexpr Frame histogramFrameB{780, 288, 970, 368};

// The black outline, two 3-D frames around it and the group's label turned
// to read upward to its right.
void DrawHistogramFrame(ui::Canvas& canvas, const Frame& frame, const char* groupLabel);

// Four ticks on the left edge and nine on the bottom edge.
void DrawHistogramTicks(ui::Canvas& canvas, const Frame& frame);

// Plot area, ticks, one white bar a class and the outline.
void DrawHistogram(ui::Canvas& canvas, const Frame& frame, const stats::HistogramCounts& classes);

// The count axis of each frame and the common value axis under B's frame.
void DrawHistogramLabels(ui::Canvas& canvas, double yTopA, double yTopB, double rangeMin, double rangeMax);

}  // namespace morvane::indiva
