#pragma once
// The printed results page of the paired report: the title, the three
// histograms with their scales, sections (1) to (4) with their verdicts and
// advice in outlined boxes, and the footer with the data set's title,
// descriptions and file name. One A4 portrait page in units of 0.1 mm.

#include "parvia/paired_report.hpp"
#include "twosample/histogram_frame.hpp"
#include "ui/print_device.hpp"

namespace morvane::parvia {

inline constexpr twosample::HistogramFrame printedFrameA{240, 320, 890, 610};
inline constexpr twosample::HistogramFrame printedFrameB{240, 650, 890, 940};
inline constexpr twosample::HistogramFrame printedFrameDifference{1100, 320, 1950, 940};

struct ResultsPage {
  PairedReport report;  // worked out again from the data set
  // The p-values as the calculation on the window kept them (empty when it
  // did not reach them).
  text::Sjis pTextPairedT, pTextSignedRank;
  // As they stand in their boxes; trimmed here.
  text::Sjis title, descriptionA, descriptionB, baseName;
};

// Draws the page on a started page of the job.
void DrawResultsPage(ui::PrintDevice& printer, const ResultsPage& page);

}  // namespace morvane::parvia
