/*
 * Prints one ResultsPage on a PrintDevice: headings, the three histograms, the statistics rows,
 * grey advice boxes, normality, paired t and signed-rank lines, and the footer, in that order in
 * DrawResultsPage. Each helper sets the font size and colours it needs before writing. The report
 * supplies every number; the p-value texts, title, descriptions and base name travel beside it in
 * ResultsPage. DrawResultsPage never checks r.stop, so every section prints whatever the report's
 * stop.
 */
#include "parvia/results_page.hpp"

#include <cstddef>
#include <initializer_list>

#include "parvia/report_format.hpp"
#include "parvia/texts.hpp"
#include "twosample/printed_footer.hpp"
#include "twosample/printed_histogram.hpp"

namespace morvane::parvia {

using namespace ui;
using text::Sjis;

namespace {

// The same offsets go to every printed scale of this page, group and difference histograms alike.
constexpr twosample::ScaleOffsets printedScaleOffsets{-112, -22, -190, 15};

void headings(PrintDevice& p) {
  p.setFontSize(10);
  p.setTextColor(color::black);
  p.text(10, 10, sj(texts::testTitle));
  p.setFontSize(16);
  p.setTextColor(color::grey);
  p.text(280, 150, sj(texts::homogeneityHeading));
  p.setFontSize(12);
  // Only the two histogram headings are italic; italic is turned off again before the section
  // headings.
  p.setItalic(true);
  p.text(460, 270, sj(texts::histogramsHeading));
  p.text(1280, 270, sj(texts::differenceHistogramHeading));
  p.setItalic(false);
  p.text(50, 1100, sj(texts::statisticsHeading));
  p.text(496, 1180, sj(texts::printedStatisticsColumns));
  p.text(134, 1260, sj(texts::headerA));
  p.text(134, 1340, sj(texts::headerB));
  p.text(134, 1420, sj(texts::rowLabelDifference));
  p.text(50, 1500, sj(texts::normalityHeading));
  p.text(134, 1580, sj(texts::skewness));
  p.text(134, 1660, sj(texts::kurtosis));
  p.text(50, 1740, sj(texts::pairedTHeading));
  p.text(50, 1900, sj(texts::signedRankHeading));
}

// Bars outlined with the thin pen, the frame outlined again with the frame
// pen and its group label beside it.
void histograms(PrintDevice& p, const PairedReport& r) {
  // Pen width 0 is set once for the bars of all three histograms; the frames are printed after all
  // the bars, so they outline over them.
  p.setPenWidth(0);
  twosample::PrintHistogram(p, printedFrameA, r.histogramA, 0);
  twosample::PrintHistogram(p, printedFrameB, r.histogramB, 0);
  twosample::PrintHistogram(p, printedFrameDifference, r.histogramDifference, 0);
  p.setFontSize(10);
  p.setTextColor(color::grey);
  twosample::PrintHistogramFrame(p, printedFrameA, texts::groupA);
  twosample::PrintHistogramFrame(p, printedFrameB, texts::groupB);
  // The difference frame gets nullptr in place of a group label.
  twosample::PrintHistogramFrame(p, printedFrameDifference, nullptr);
  p.setFontSize(12);
  twosample::PrintGroupScales(p, printedFrameA, r.histogramA.yTop, printedFrameB, r.histogramB.yTop, r.commonRange.min,
                              r.commonRange.max, printedScaleOffsets);
  twosample::PrintCountScale(p, printedFrameDifference, r.histogramDifference.yTop, printedScaleOffsets);
  twosample::PrintValueScale(p, printedFrameDifference, r.differenceRange.min, r.differenceRange.max,
                             printedScaleOffsets);
}

void statistics(PrintDevice& p, const PairedReport& r) {
  constexpr double xs[] = {583, 853, 1109, 1379, 1649};
  p.setFontSize(12);
  p.setTextColor(color::black);
  for (std::size_t k = 0; k < r.rows.size(); ++k) {
    const SampleRow& row = r.rows[k];
    // Rows are 80 apart after a gap of three rows: k = 0 gives 940 + 80 × 4 = 1260, the y of the A
    // label in headings, and k = 2 gives 1420, the B - A label.
    const double y = 940 + 80 * (3 + static_cast<double>(k + 1));
    // n is the number of pairs, taken from the report for every row rather than from the row.
    p.number(329, y, r.n, "#############");
    const double values[] = {row.mean, row.sd, row.se, row.min, row.max};
    for (std::size_t i = 0; i < std::size(values); ++i) p.number(xs[i], y, values[i], "#########.###");
  }
}

// An advice row two points smaller than on the window, in its colour, a
// line at each place.
void advice(PrintDevice& p, const Advice& a, std::initializer_list<double> ys) {
  // The advice's own size minus 2: an advice of 12 prints at 10.
  p.setFontSize(a.fontSize - 2);
  p.setTextColor(suite::AdviceRgb(a.colour));
  int i = 0;
  for (double y : ys) {
    if (i >= a.lineCount) break;
    const auto& line = a.lines[static_cast<std::size_t>(i++)];
    // An empty line leaves its place blank, as on the window.
    if (!line.empty()) p.text(1040, y, sj(line));
  }
}

void adviceBoxes(PrintDevice& p) {
  p.setPenWidth(0);
  // Three boxes 140 high, behind the normality, paired t and signed-rank advice; each top sits
  // just above its advice's first y (1585, 1777, 1937).
  for (double top : {1574.0, 1765.0, 1925.0}) p.box(1010, top, 1960, top + 140, color::grey);
}

void normality(PrintDevice& p, const PairedReport& r) {
  p.setFontSize(12);
  p.setTextColor(color::black);
  p.text(370, 1580, statisticWithLabel(r.normality.g1, "#########.####", r.normality.skewLabel));
  p.text(370, 1660, statisticWithLabel(r.normality.b2, "#########.####", r.normality.kurtLabel));
  advice(p, r.normalityAdvice, {1585, 1625, 1665});
}

// The p text is trimmed here, so any blanks around it do not print inside the brackets.
Sjis pLine(const Sjis& pText) { return sj(texts::printedPValueOpen) + text::trim(pText) + sj(texts::pValueClose); }

void pairedT(PrintDevice& p, const ResultsPage& page) {
  const PairedReport& r = page.report;
  p.setFontSize(12);
  // The df line, the t line and the p line all print in tStatisticColour, grey unless the
  // differences are normality class 1, since the colour is not reset before the p line; the advice
  // then sets its own.
  p.setTextColor(tStatisticColour(r));
  p.text(134, 1820, tStatisticText(r));
  p.text(370, 1820, statisticWithLabel(r.pairedT.t, "##########.###", r.pairedT.label));
  p.setFontSize(10);
  p.text(620, 1860, pLine(page.pTextPairedT));
  advice(p, r.pairedTAdvice, {1777, 1817, 1857});
}

void signedRank(PrintDevice& p, const ResultsPage& page) {
  const PairedReport& r = page.report;
  p.setFontSize(12);
  p.setTextColor(color::black);
  p.text(134, 1980, signedRankCountText(r));
  p.text(370, 1980, statisticWithLabel(r.signedRank.T, "##########.###", r.signedRank.label));
  p.setFontSize(10);
  p.text(620, 2020, pLine(page.pTextSignedRank));
  // Two advice places, as on the window.
  advice(p, r.signedRankAdvice, {1937, 1980});
}

}  // namespace

// The advice boxes are printed before the normality, t and signed-rank texts, so those texts print
// over them.
void DrawResultsPage(PrintDevice& p, const ResultsPage& page) {
  const PairedReport& r = page.report;
  p.setFont({face::mincho, 10});
  headings(p);
  histograms(p, r);
  statistics(p, r);
  adviceBoxes(p);
  normality(p, r);
  pairedT(p, page);
  signedRank(p, page);
  twosample::PrintResultsFooter(p, page.title, page.descriptionA, page.descriptionB, page.baseName);
}

}  // namespace morvane::parvia
