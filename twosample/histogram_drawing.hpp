#pragma once
// A histogram on the window: its frame, drawn empty by a results template
// and outlined again by a report, the bars of one group's classes, and the
// labels of its scales.

#include "stats/histogram_classes.hpp"
#include "twosample/histogram_frame.hpp"
#include "ui/canvas.hpp"

namespace morvane::twosample {

// The black outline, two 3-D frames around it and the group label, in the
// current font.
void DrawHistogramFrame(ui::Canvas& canvas, const HistogramFrame& frame, const GroupLabel& label);

// Four ticks on the left edge and nine on the bottom edge.
void DrawHistogramTicks(ui::Canvas& canvas, const HistogramFrame& frame);

// The frame of a results template: the empty plot area, the frame with its
// label and the ticks.
void DrawEmptyHistogramFrame(ui::Canvas& canvas, const HistogramFrame& frame, const GroupLabel& label);

// Plot area, ticks, one white bar a class and the outline.
void DrawHistogram(ui::Canvas& canvas, const HistogramFrame& frame, const stats::HistogramCounts& classes);

// Shadow-text labels in the current font: the count scale from yTop at the
// top edge to 0 at the bottom in five steps; the value scale under the frame
// with the range's minimum, middle and maximum.
void DrawCountScale(ui::Canvas& canvas, const HistogramFrame& frame, double yTop,
                    const ScaleOffsets& at = windowScaleOffsets);
void DrawValueScale(ui::Canvas& canvas, const HistogramFrame& frame, double rangeMin, double rangeMax,
                    const ScaleOffsets& at = windowScaleOffsets);

// Two groups' histograms over their common range, one frame above the
// other: the count scale of each, then the value scale once, under the
// lower frame.
void DrawGroupScales(ui::Canvas& canvas, const HistogramFrame& upper, double yTopUpper, const HistogramFrame& lower,
                     double yTopLower, double rangeMin, double rangeMax);

}  // namespace morvane::twosample
