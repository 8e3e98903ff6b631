#pragma once
// The printed results page: the title, both histograms with their scales,
// sections (1) to (6) with their verdicts and advice in outlined boxes, and
// a footer with the data set's title, descriptions and file name. One A4
// portrait page in units of 0.1 mm.

#include "indiva/histograms.hpp"
#include "indiva/results_report.hpp"
#include "ui/print_device.hpp"

namespace morvane::indiva {

struct ResultsPage {
  ResultsReport report;  // worked out again from the data set
  // The p-values as the calculation on the window kept them.
  text::Sjis pTextF, pTextStudent, pTextWelch, pTextWilcoxon;
  // As they stand in their boxes; trimmed here.
  text::Sjis title, descriptionA, descriptionB, baseName;
};

// Draws the page on a started page of the job.
void DrawResultsPage(ui::PrintDevice& printer, const ResultsPage& page);

}  // namespace morvane::indiva
