/*
 * Draws the report's sections on the window's canvas at fixed pixel positions, over the results
 * template. Each section function sets the font it needs first, so the sections do not depend on
 * the order they are called in. Text mostly goes through shadowText; the statistics rows draw a
 * white copy one pixel down and right and then the black text by hand. A statistic line's colour
 * comes from statisticColour, which makes it black only when the normality class and variance
 * verdict let its test apply.
 */
#include "indiva/report_drawing.hpp"

#include "indiva/histograms.hpp"
#include "indiva/report_format.hpp"
#include "indiva/texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::indiva {

using namespace ui;
using text::formatPicture;
using text::plainNumber;
using text::Sjis;

namespace {

// Lines of an advice row, 15 pixels apart from the box's top + 4.
void drawAdvice(Canvas& c, const Advice& advice, int x, int y, int step) {
  // The font size comes from the advice row itself. Line i goes at y + step * i, and an empty line
  // is skipped but keeps its slot: with y 454 and step 15, lines fall at 454, 469 and 484.
  c.setFont({face::mincho, advice.fontSize});
  for (int i = 0; i < advice.lineCount; ++i) {
    const auto& line = advice.lines[static_cast<std::size_t>(i)];
    if (!line.empty()) shadowText(c, x, y + step * i, sj(line), suite::AdviceRgb(advice.colour));
  }
}

void drawPValue(Canvas& c, int y, const Sjis& p) {
  c.setFont({face::mincho, 12});
  shadowText(c, 510, y, sj(texts::pValueOpen) + p + sj(texts::pValueClose));
  // Back to 16, which drawRankSum's SUM line, drawn right after its p-value, relies on.
  c.setFont({face::mincho, 16});
}

}  // namespace

// Eight decimals; the same text is what the calculation keeps for the printed page.
Sjis pValueText(double p) { return formatPicture(p, "##.########"); }

// Without the normal approximation there is no p-value, and the table's text stands in its place.
Sjis rankSumPText(const ResultsReport& r) { return r.rankApproximate ? pValueText(r.pRank) : sj(texts::pByTable); }

void drawTitleAndFrames(Canvas& c) {
  c.setFont({face::mincho, 16});
  shadowText(c, 330, 175, texts::homogeneityHeading);
  // Only the histogram heading is italic; it is reset so that later text on the canvas prints
  // upright.
  c.setItalic(true);
  shadowText(c, 835, 175, texts::histogramsHeading);
  c.setItalic(false);
  twosample::DrawHistogramFrame(c, histogramFrameA, {texts::groupA, groupLabelRise});
  twosample::DrawHistogramFrame(c, histogramFrameB, {texts::groupB, groupLabelRise});
}

void drawStatistics(Canvas& c, const ResultsReport& r) {
  c.setFont({face::mincho, 16});
  shadowText(c, 310, 200, texts::statisticsHeading);
  shadowText(c, 420, 225, texts::statisticsColumns);
  shadowText(c, 320, 243, texts::groupA);
  shadowText(c, 320, 263, texts::groupB);
  // Four columns at xs: the count with no decimals, then mean, SD and SE with three decimals each.
  const auto row = [&c](int y, double n, double mean, double sd, double se) {
    const Sjis values[] = {formatPicture(n, "#########"), formatPicture(mean, "#########.###"),
                           formatPicture(sd, "#########.###"), formatPicture(se, "#########.###")};
    const int xs[] = {388, 444, 532, 620};
    c.setTextColor(color::white);
    for (int i = 0; i < 4; ++i) c.text(xs[i] + 1, y + 1, values[i]);
    c.setTextColor(color::black);
    for (int i = 0; i < 4; ++i) c.text(xs[i], y, values[i]);
  };
  row(245, r.nA, r.meanA, r.sdA, r.seA);
  row(265, r.nB, r.meanB, r.sdB, r.seB);
}

void drawNormalityHeadings(Canvas& c) {
  c.setFont({face::mincho, 16});
  shadowText(c, 310, 300, texts::normalityHeading);
  shadowText(c, 447, 325, texts::skewness);
  shadowText(c, 620, 325, texts::kurtosis);
  shadowText(c, 320, 343, texts::groupA);
  shadowText(c, 320, 363, texts::groupB);
}

// The caller passes the row's y, one per group.
void drawNormalityRow(Canvas& c, const stats::NormalityResult& n, int y) {
  c.setFont({face::mincho, 16});
  shadowText(c, 390, y, formatPicture(n.g1, "######.####") + " " + labelText(n.skewLabel), color::black);
  shadowText(c, 564, y, formatPicture(n.b2, "######.####") + " " + labelText(n.kurtLabel), color::black);
}

void drawNormalityAdvice(Canvas& c, const ResultsReport& r) {
  frame3D(c, 320, 393, 970, 433);
  drawAdvice(c, r.normalityAdvice, 330, 398, 18);
}

void drawAdviceBoxes(Canvas& c) {
  // Four boxes 50 high, 56 apart, one each for F, Student, Welch and rank sum; each top is two
  // below its section's heading at 448, 504, 560 and 616.
  for (int top : {450, 506, 562, 618}) frame3D(c, 630, top, 970, top + 50);
}

namespace {

// A test section whose statistic line is drawn at top + 28, its p-value at
// top + 44 and its advice from the box's top + 4 (the box stands at top + 2).
void drawStatisticSection(Canvas& c, int top, const char* heading, const Sjis& statistic, const Sjis& value, Rgb colour,
                          double p, const Advice& advice) {
  c.setFont({face::mincho, 16});
  shadowText(c, 310, top, heading);
  shadowText(c, 342, top + 28, statistic, colour);
  shadowText(c, 470, top + 28, value, colour);
  drawPValue(c, top + 44, pValueText(p));
  // Advice starts at top + 6, four pixels inside the box: F's lines at 454, 469 and 484.
  drawAdvice(c, advice, 636, top + 6, 15);
}

}  // namespace

void drawFTest(Canvas& c, const ResultsReport& r) {
  // The F line is black only for normality class 1.
  drawStatisticSection(c, 448, texts::fTestHeading, "F(" + plainNumber(r.dfNum) + "," + plainNumber(r.dfDen) + ")=",
                       formatPicture(r.F, "####.###") + " " + labelText(r.labelF),
                       statisticColour(r.normalityClass == 1), r.pF, r.varianceAdvice);
}

// Black only for normality class 1 with variance verdict 1; Welch's line needs verdict 2, so at
// most one of the two t lines is black.
void drawStudent(Canvas& c, const ResultsReport& r) {
  // Unlike the other sections, this statistic ends in ")= ".
  drawStatisticSection(c, 504, texts::studentHeading, "T(" + plainNumber(r.dfStudent) + ")= ",
                       formatPicture(r.tStudent, "####.###") + " " + labelText(r.labelStudent),
                       statisticColour(r.normalityClass == 1 && r.varianceVerdict == 1), r.pStudent, r.studentAdvice);
}

void drawWelch(Canvas& c, const ResultsReport& r) {
  drawStatisticSection(c, 560, texts::welchHeading, "T(" + plainNumber(r.dfWelch) + ")=",
                       formatPicture(r.tWelch, "####.###") + " " + labelText(r.labelWelch),
                       statisticColour(r.normalityClass == 1 && r.varianceVerdict == 2), r.pWelch, r.welchAdvice);
}

// Drawn by hand rather than through drawStatisticSection: the p-value at 660 (616 + 44) comes
// before the SUM line at 644, and the advice starts at 622 inside the box at 618.
void drawRankSum(Canvas& c, const ResultsReport& r) {
  c.setFont({face::mincho, 16});
  shadowText(c, 310, 616, texts::wilcoxonHeading);
  drawPValue(c, 660, rankSumPText(r));
  shadowText(c, 342, 644, "SUM(" + plainNumber(r.nSmall) + ")=", color::black);
  // The label follows the rank sum directly, without a shadow copy.
  shadowText(c, 430, 644, formatPicture(r.rankSumR, "#########.###"), color::black);
  c.text(" " + labelText(r.labelRank));
  drawAdvice(c, r.rankSumAdvice, 636, 622, 15);
}

}  // namespace morvane::indiva
