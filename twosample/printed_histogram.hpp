#pragma once
// A histogram on the printed results page, in units of 0.1 mm: the bars of
// one group's classes, the frame outlined again with its caption, and the
// labels of its scales. The window's drawing with thicker outlines and
// ticks twice as long.

#include "stats/histogram_classes.hpp"
#include "twosample/histogram_frame.hpp"
#include "ui/print_device.hpp"

namespace morvane::twosample {

// The pen of the frames' outlines; 0 is the thinnest line.
inline constexpr double printedFramePen = 2;

// Plot area outlined with `firstOutlinePen`, ticks, one white bar a class,
// and the outline again with the frame pen; the thinnest pen after each.
void PrintHistogram(ui::PrintDevice& printer, const HistogramFrame& frame, const stats::HistogramCounts& classes,
                    double firstOutlinePen);

// The frame outlined with the frame pen and its caption, if any, turned to
// read upward at (x1 + 8, y1 - 90) in the current font and text colour.
void PrintHistogramFrame(ui::PrintDevice& printer, const HistogramFrame& frame, const char* caption);

// The count scale and the value scale as on the window, in the current font
// and text colour, placed by `at`.
void PrintCountScale(ui::PrintDevice& printer, const HistogramFrame& frame, double yTop, const ScaleOffsets& at);
void PrintValueScale(ui::PrintDevice& printer, const HistogramFrame& frame, double rangeMin, double rangeMax,
                     const ScaleOffsets& at);

// Two groups' histograms over their common range, as on the window.
void PrintGroupScales(ui::PrintDevice& printer, const HistogramFrame& upper, double yTopUpper,
                      const HistogramFrame& lower, double yTopLower, double rangeMin, double rangeMax,
                      const ScaleOffsets& at);

}  // namespace morvane::twosample
