#pragma once
// The paired report drawn over the results template, part by part, each from
// the one report of a calculation; the calculation draws them between its
// progress phases.

#include "parvia/paired_report.hpp"
#include "ui/canvas.hpp"

namespace morvane::parvia {

// The histograms of A and B over their common range, with their count
// scales and the value scale under B's frame.
void drawGroupHistograms(ui::Canvas& canvas, const PairedReport& r);
// The histogram of B - A over its own range, with its scales.
void drawDifferenceHistogram(ui::Canvas& canvas, const PairedReport& r);
// Section (1): n, mean, S.D., S.E., MIN and MAX of A, B and B - A.
void drawStatistics(ui::Canvas& canvas, const PairedReport& r);
// Section (2): skewness and kurtosis of B - A with their labels and advice.
void drawNormality(ui::Canvas& canvas, const PairedReport& r);
// Section (3): the t statistic with its label, then its p-value and advice.
void drawPairedTStatistic(ui::Canvas& canvas, const PairedReport& r);
void drawPairedTVerdict(ui::Canvas& canvas, const PairedReport& r, const text::Sjis& pText);
// Section (4): the signed-rank statistic, its p-value and advice.
void drawSignedRank(ui::Canvas& canvas, const PairedReport& r, const text::Sjis& pText);

}  // namespace morvane::parvia
