/*
 * Lays out the printed results page through the print device in page units. DrawResultsPage prints
 * both histograms and their scales first, then headings, frames, statistics, normality and the
 * empty advice boxes, then the four test sections, each followed by its advice in the matching
 * box, and the footer last. Unlike the window, the p-values come from the texts the calculation
 * kept in ResultsPage, and advice comes through PrintedAdvice, which can swap in rows wrapped for
 * the wider page. Each helper sets the size and colour it writes in before writing.
 */
#include "indiva/results_page.hpp"

#include "indiva/printed_advice.hpp"
#include "indiva/report_format.hpp"
#include "indiva/texts.hpp"
#include "twosample/printed_footer.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::indiva {

using namespace ui;
using text::formatPicture;
using text::plainNumber;
using text::Sjis;

namespace {

void titleAndHeadings(PrintDevice& p) {
  p.setFontSize(10);
  p.setTextColor(color::black);
  // The program's title at size 10 in the top-left corner, above everything else.
  p.text(10, 10, sj(texts::testTitle));
  p.setFontSize(16);
  p.setTextColor(color::grey);
  p.text(350, 150, sj(texts::homogeneityHeading));
  p.setFontSize(12);
  p.setItalic(true);
  p.text(1560, 250, sj(texts::histogramsHeading));
  p.setItalic(false);
}

void framesAndCaptions(PrintDevice& p) {
  p.setFontSize(10);
  p.setTextColor(color::grey);
  twosample::PrintHistogramFrame(p, printedFrameA, texts::groupA);
  twosample::PrintHistogramFrame(p, printedFrameB, texts::groupB);
}

void statistics(PrintDevice& p, const ResultsReport& r) {
  p.setFontSize(12);
  p.setTextColor(color::grey);
  p.text(50, 375, sj(texts::statisticsHeading));
  p.text(390, 455, sj(texts::printedStatisticsColumns));
  p.text(120, 515, sj(texts::groupA));
  p.text(120, 575, sj(texts::groupB));
  p.setTextColor(color::black);
  // The count's picture has eight places, one fewer than the window's.
  const auto row = [&p](double y, double n, double mean, double sd, double se) {
    p.number(325, y, n, "########");
    p.number(472, y, mean, "#########.###");
    p.number(703, y, sd, "#########.###");
    p.number(916, y, se, "#########.###");
  };
  row(515, r.nA, r.meanA, r.sdA, r.seA);
  row(575, r.nB, r.meanB, r.sdB, r.seB);
}

void normality(PrintDevice& p, const ResultsReport& r) {
  p.setFontSize(12);
  p.setTextColor(color::grey);
  p.text(50, 695, sj(texts::normalityHeading));
  p.text(447, 775, sj(texts::skewness));
  p.text(910, 775, sj(texts::kurtosis));
  p.text(120, 835, sj(texts::groupA));
  p.text(120, 895, sj(texts::groupB));
  p.setTextColor(color::black);
  // Pairs each group's normality result with the y of its label above, 835 and 895.
  for (const auto& [n, y] : {std::pair{&r.normalityA, 835}, std::pair{&r.normalityB, 895}}) {
    p.text(300, y, formatPicture(n->g1, "######.####") + " " + labelText(n->skewLabel));
    p.text(760, y, formatPicture(n->b2, "######.####") + " " + labelText(n->kurtLabel));
  }
}

// An advice row at size 10 in its colour, a line at each of the places; an
// empty line writes nothing.
void advice(PrintDevice& p, const Advice& a, double x, std::initializer_list<double> ys) {
  p.setFontSize(10);
  p.setTextColor(suite::AdviceRgb(a.colour));
  int i = 0;
  for (double y : ys) {
    // Prints as many lines as the fewer of lineCount and the given places: the normality box
    // offers two places, each test box three.
    if (i >= a.lineCount) break;
    const auto& line = a.lines[static_cast<std::size_t>(i++)];
    if (!line.empty()) p.text(x, y, sj(line));
  }
}

void normalityAdvice(PrintDevice& p, const ResultsReport& r) {
  p.box(120, 995, 1960, 1100, color::grey);
  advice(p, PrintedAdvice(r, AdviceSection::Normality), 150, {1010, 1050});
}

// Tops 240 apart; each test heading (1175, 1415, 1655, 1895) sits 20 above its box.
constexpr double adviceBoxTops[] = {1195, 1435, 1675, 1915};

void adviceBoxes(PrintDevice& p) {
  for (double top : adviceBoxTops) p.box(1010, top, 1960, top + 150, color::grey);
}

void sectionAdvice(PrintDevice& p, const ResultsReport& r, AdviceSection section, int box) {
  // box 0 to 3 picks the box. Lines fall 40 apart from top + 18: box 0 prints at 1213, 1253 and
  // 1293.
  const double top = adviceBoxTops[box];
  advice(p, PrintedAdvice(r, section), 1030, {top + 18, top + 58, top + 98});
}

// The kept text is trimmed before it goes between the page's brackets.
Sjis pLine(const Sjis& pText) { return sj(texts::printedPValueOpen) + text::trim(pText) + sj(texts::pValueClose); }

// Heading, statistic in two parts and p-value line of a test section.
void testSection(PrintDevice& p, const char* heading, double y, const Sjis& part1, double part2X, const Sjis& part2,
                 const Sjis& pValue, Rgb colour) {
  p.setFontSize(12);
  p.setTextColor(color::grey);
  p.text(50, y, sj(heading));
  p.setTextColor(colour);
  // Statistic and p-value lines fall 80 and 145 below the heading: for F, at 1255 and 1320.
  p.text(130, y + 80, part1);
  p.text(part2X, y + 80, part2);
  p.text(520, y + 145, pValue);
}

}  // namespace

void DrawResultsPage(PrintDevice& p, const ResultsPage& page) {
  const ResultsReport& r = page.report;
  p.setFont({face::mincho, 10});
  p.setTextColor(color::black);
  p.setPenWidth(0);
  // The bars print first so that the frames, captions and scales drawn after them land on top.
  twosample::PrintHistogram(p, printedFrameA, r.histogramA, twosample::printedFramePen);
  twosample::PrintHistogram(p, printedFrameB, r.histogramB, twosample::printedFramePen);
  PrintHistogramScales(p, r);
  titleAndHeadings(p);
  framesAndCaptions(p);
  statistics(p, r);
  normality(p, r);
  normalityAdvice(p, r);
  adviceBoxes(p);

  // The three tests put their value at x 540; the rank-sum section puts it at 433, after the
  // longer SUM text.
  testSection(p, texts::fTestHeading, 1175, "F(" + plainNumber(r.dfNum) + "," + plainNumber(r.dfDen) + ")=", 540,
              formatPicture(r.F, "####.###") + " " + labelText(r.labelF), pLine(page.pTextF),
              statisticColour(r.normalityClass == 1));
  // Variance, Student and Welch may take a page-wrapped row from PrintedAdvice; otherwise the
  // window's row.
  sectionAdvice(p, r, AdviceSection::Variance, 0);

  testSection(p, texts::studentHeading, 1415, "T(" + plainNumber(r.dfStudent) + ")= ", 540,
              formatPicture(r.tStudent, "####.###") + " " + labelText(r.labelStudent), pLine(page.pTextStudent),
              statisticColour(r.normalityClass == 1 && r.varianceVerdict == 1));
  sectionAdvice(p, r, AdviceSection::Student, 1);

  testSection(p, texts::welchHeading, 1655, "T(" + plainNumber(r.dfWelch) + ")=", 540,
              formatPicture(r.tWelch, "####.###") + " " + labelText(r.labelWelch), pLine(page.pTextWelch),
              statisticColour(r.normalityClass == 1 && r.varianceVerdict == 2));
  sectionAdvice(p, r, AdviceSection::Welch, 2);

  // The normal approximation, and with it a p-value, only when the other
  // group has more than 20 values.
  testSection(p, texts::wilcoxonHeading, 1895, "SUM(" + plainNumber(r.nSmall) + ")=", 433,
              formatPicture(r.rankSumR, "#########.###") + " " + labelText(r.labelRank),
              r.nOther > 20 ? pLine(page.pTextWilcoxon) : sj(texts::printedRankSumPTooFew), color::black);
  // For the rank sum, PrintedAdvice returns the window's row as it stands.
  sectionAdvice(p, r, AdviceSection::RankSum, 3);

  // The footer comes last, from the box texts and file name copied into the page.
  twosample::PrintResultsFooter(p, page.title, page.descriptionA, page.descriptionB, page.baseName);
}

}  // namespace morvane::indiva
