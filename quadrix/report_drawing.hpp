#pragma once
// What the calculation draws in the result panel of the window: the result
// block of the test that ran, the chi-square p-value line and the verdict
// sentences, each as shadow text.

#include "stats/test_label.hpp"
#include "ui/canvas.hpp"

namespace morvane::quadrix {

void drawChiSquareBlock(ui::Canvas& canvas, double chiSquare, stats::TestLabel label);
void drawChiSquarePLine(ui::Canvas& canvas, double p);
void drawFisherBlock(ui::Canvas& canvas, double probability, stats::TestLabel label);
void drawVerdictSentences(ui::Canvas& canvas, stats::TestLabel label);

// The p-value as the window and the page show it ("##.########").
text::Sjis pValueText(double p);

}  // namespace morvane::quadrix
