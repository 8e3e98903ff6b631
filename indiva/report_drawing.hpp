#pragma once
// The sections of the report drawn over the results template, each from the
// values of one calculation.

#include "indiva/results_report.hpp"
#include "ui/canvas.hpp"

namespace morvane::indiva {

void drawTitleAndFrames(ui::Canvas& canvas);
void drawStatistics(ui::Canvas& canvas, const ResultsReport& r);
void drawNormalityHeadings(ui::Canvas& canvas);
void drawNormalityRow(ui::Canvas& canvas, const stats::NormalityResult& n, int y);
void drawNormalityAdvice(ui::Canvas& canvas, const ResultsReport& r);
void drawAdviceBoxes(ui::Canvas& canvas);
void drawFTest(ui::Canvas& canvas, const ResultsReport& r);
void drawStudent(ui::Canvas& canvas, const ResultsReport& r);
void drawWelch(ui::Canvas& canvas, const ResultsReport& r);
void drawRankSum(ui::Canvas& canvas, const ResultsReport& r);

// The p-value as the report shows and keeps it.
text::Sjis pValueText(double p);
// The rank-sum p-value, or "標本数不足" when the table decided.
text::Sjis rankSumPText(const ResultsReport& r);

}  // namespace morvane::indiva
