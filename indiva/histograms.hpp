#pragma once
// Indiva's two histograms, A above B over the range of both groups: their
// frames on the window and on the page, and the scales around them.

#include "indiva/results_report.hpp"
#include "twosample/histogram_drawing.hpp"
#include "twosample/printed_histogram.hpp"

namespace morvane::indiva {

using twosample::HistogramFrame;

inline constexpr HistogramFrame histogramFrameA{780, 195, 970, 275};
inline constexpr HistogramFrame histogramFrameB{780, 288, 970, 368};
inline constexpr HistogramFrame printedFrameA{1360, 300, 1960, 600};
inline constexpr HistogramFrame printedFrameB{1360, 630, 1960, 930};

// The group labels beside the window's frames.
inline constexpr int groupLabelRise = 14;

// The count scale of each frame and the common value scale under B's frame.
void DrawHistogramLabels(ui::Canvas& canvas, double yTopA, double yTopB, double rangeMin, double rangeMax);

// The same on the page, in its own font and colour.
void PrintHistogramScales(ui::PrintDevice& printer, const ResultsReport& r);

}  // namespace morvane::indiva
