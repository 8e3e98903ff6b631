/*
 * Draws each part of a PairedReport onto the window's canvas at fixed coordinates, each function
 * setting its own mincho font size before writing with shadowText. The histogram parts hand the
 * report's counts and ranges to the twosample drawing helpers; the text parts format numbers with
 * formatPicture pictures or the report_format helpers. The paired t section is split into a
 * statistic part and a verdict part, so a caller can draw the statistic alone when the report
 * stops at t = 0. The p-value texts come from the caller rather than from the report.
 */
#include "parvia/report_drawing.hpp"

#include <cstddef>
#include <initializer_list>

#include "parvia/report_format.hpp"
#include "parvia/results_template.hpp"
#include "parvia/texts.hpp"
#include "twosample/histogram_drawing.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::parvia {

using namespace ui;
using text::formatPicture;
using text::Sjis;

namespace {

// The x of the mean, S.D., S.E., MIN and MAX columns, in the order of the values array in
// drawStatistics.
constexpr int statisticsXs[] = {529, 618, 707, 792, 881};

// The lines of an advice row in its size and colour, one at each place.
void drawAdvice(Canvas& c, const Advice& advice, int x, std::initializer_list<int> ys) {
  c.setFont({face::mincho, advice.fontSize});
  // i counts the places used: drawing ends at the shorter of ys and advice.lineCount, and an empty
  // line leaves its place blank rather than moving the next line up.
  int i = 0;
  for (int y : ys) {
    if (i >= advice.lineCount) break;
    const auto& line = advice.lines[static_cast<std::size_t>(i++)];
    if (!line.empty()) shadowText(c, x, y, sj(line), suite::AdviceRgb(advice.colour));
  }
}

void drawPValue(Canvas& c, int y, const Sjis& pText) {
  c.setFont({face::mincho, 12});
  // The p text is put between the opening and closing texts as it comes; its format is the
  // caller's.
  shadowText(c, 530, y, sj(texts::pValueOpen) + pText + sj(texts::pValueClose));
}

}  // namespace

void drawGroupHistograms(Canvas& c, const PairedReport& r) {
  twosample::DrawHistogram(c, histogramFrameA, r.histogramA);
  twosample::DrawHistogram(c, histogramFrameB, r.histogramB);
  c.setFont({face::mincho, 12});
  // Both group histograms share the common range, so one value scale serves them; each frame still
  // gets its own count top (yTop).
  twosample::DrawGroupScales(c, histogramFrameA, r.histogramA.yTop, histogramFrameB, r.histogramB.yTop,
                             r.commonRange.min, r.commonRange.max);
}

void drawDifferenceHistogram(Canvas& c, const PairedReport& r) {
  twosample::DrawHistogram(c, histogramFrameDifference, r.histogramDifference);
  c.setFont({face::mincho, 12});
  twosample::DrawCountScale(c, histogramFrameDifference, r.histogramDifference.yTop);
  // differenceRange is its own range, which is 0 to the larger group maximum when every difference
  // is 0.
  twosample::DrawValueScale(c, histogramFrameDifference, r.differenceRange.min, r.differenceRange.max);
}

void drawStatistics(Canvas& c, const PairedReport& r) {
  c.setFont({face::mincho, 14});
  for (std::size_t k = 0; k < r.rows.size(); ++k) {
    const SampleRow& row = r.rows[k];
    // Rows A, B and B - A go 20 apart: k = 0 gives 418 + 20 = 438, k = 2 gives 478.
    const int y = 418 + 20 * static_cast<int>(k + 1);
    // n is the number of pairs in every row.
    shadowText(c, 444, y, formatPicture(r.n, "#########"), color::black);
    const double values[] = {row.mean, row.sd, row.se, row.min, row.max};
    for (std::size_t i = 0; i < std::size(values); ++i)
      shadowText(c, statisticsXs[i], y, formatPicture(values[i], "#########.###"), color::black);
  }
}

void drawNormality(Canvas& c, const PairedReport& r) {
  c.setFont({face::mincho, 16});
  shadowText(c, 450, 528, statisticWithLabel(r.normality.g1, "########.####", r.normality.skewLabel), color::black);
  shadowText(c, 450, 548, statisticWithLabel(r.normality.b2, "########.####", r.normality.kurtLabel), color::black);
  drawAdvice(c, r.normalityAdvice, 665, {524, 538, 552});
}

void drawPairedTStatistic(Canvas& c, const PairedReport& r) {
  c.setFont({face::mincho, 16});
  // One colour for both the df line and the t value, black only for normality class 1.
  const Rgb colour = tStatisticColour(r);
  shadowText(c, 343, 595, tStatisticText(r), colour);
  shadowText(c, 433, 595, statisticWithLabel(r.pairedT.t, "###########.###", r.pairedT.label), colour);
}

void drawPairedTVerdict(Canvas& c, const PairedReport& r, const Sjis& pText) {
  drawPValue(c, 612, pText);
  drawAdvice(c, r.pairedTAdvice, 665, {581, 595, 609});
}

void drawSignedRank(Canvas& c, const PairedReport& r, const Sjis& pText) {
  c.setFont({face::mincho, 16});
  shadowText(c, 343, 650, signedRankCountText(r), color::black);
  shadowText(c, 433, 650, statisticWithLabel(r.signedRank.T, "###########.###", r.signedRank.label), color::black);
  drawPValue(c, 667, pText);
  // The signed-rank advice has two places, one fewer than the other sections.
  drawAdvice(c, r.signedRankAdvice, 665, {637, 652});
}

}  // namespace morvane::parvia
