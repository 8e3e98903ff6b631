/*
 * Draws the printed results page onto a print device. DrawResultsPage sets the face, draws the
 * title and heading, then the table, the test block, the verdict box and the description, in that
 * order. drawTest picks Fisher or Yates chi-square by the small-cell rule. It writes the label
 * that drawVerdict phrases and colours, and returns the shift that the verdict box and the remark
 * take. Each text call sets its own size and colour, since the device keeps them between calls.
 */
#include "quadrix/results_page.hpp"

#include "quadrix/texts.hpp"
#include "quadrix/verdicts.hpp"
#include "stats/fisher_exact_2x2.hpp"
#include "stats/small_cell_rule.hpp"
#include "stats/yates_chi_square.hpp"
#include "ui/text/full_width.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

constexpr const char* countPicture = "###############";
constexpr const char* ratioPicture = "###########.###";

void text(PrintDevice& p, double x, double y, int size, Rgb colour, const Sjis& t) {
  p.setFontSize(size);
  p.setTextColor(colour);
  p.text(x, y, t);
}

// A name in its cell: full-width, cut to 20 bytes, small; the default name
// larger at its own place when the name is empty.
void nameCell(PrintDevice& p, const Sjis& name, double x, double y, double xDefault, double yDefault,
              const char* defaultName) {
  const Sjis trimmed = text::trim(name);
  if (trimmed.empty()) {
    text(p, xDefault, yDefault, 16, color::grey, text::toSjis(defaultName));
  } else {
    // The cut counts bytes and is taken after widening, so it measures the full-width text, not
    // the typed one.
    text(p, x, y, 12, color::grey, text::leftBytes(text::toFullWidth(trimmed), 20));
  }
}

void drawTable(PrintDevice& p, const ResultsPage& page) {
  const stats::Table2x2& t = page.counts;
  // Grey goes behind the whole grid, then white over just the four count cells (x 760 to 1680, y
  // 380 to 580).
  p.filledBox(300, 280, 2600, 680, color::plotGrey);
  p.filledBox(760, 380, 1680, 580, color::white, color::plotGrey);
  p.setPenWidth(3);
  p.box(300, 280, 2600, 680, color::black);
  for (double y : {380, 480, 580}) p.line(300, y, 2600, y, color::black);
  for (double x : {760, 1220, 1680, 2140}) p.line(x, 280, x, 680, color::black);
  p.setPenWidth(0);

  nameCell(p, page.groupNameA, 320, 410, 430, 400, texts::groupA);
  nameCell(p, page.groupNameB, 320, 510, 430, 500, texts::groupB);
  nameCell(p, page.factorNameAlpha, 780, 310, 902, 305, texts::pageColumnDefaultAlpha);
  nameCell(p, page.factorNameBeta, 1240, 310, 1362, 305, texts::pageColumnDefaultBeta);
  text(p, 1880, 305, 16, color::grey, text::toSjis(texts::pageTotal));
  text(p, 2280, 305, 16, color::grey, text::toSjis(texts::pageRatio));
  text(p, 500, 605, 16, color::grey, text::toSjis(texts::pageTotal));

  // Row totals come from the counts: with 10, 20, 30, 40 they are 30 and 70, the column totals 40
  // and 60, and the grand total 100.
  const double r1 = t.a + t.b, r2 = t.c + t.d;
  auto number = [&p](double x, double y, double v) {
    text(p, x, y, 16, color::grey, text::formatPicture(v, countPicture));
  };
  number(1630, 405, r1);
  number(1630, 505, r2);
  number(710, 605, t.a + t.c);
  number(1170, 605, t.b + t.d);
  number(1630, 605, r1 + r2);
  // This is the first column's share of the row in percent. A zero whole draws nothing, so an
  // empty row has no ratio; a = 10 of 30 gives 33.333.
  auto percent = [&p](double y, double part, double whole) {
    if (whole != 0) text(p, 2090, y, 16, color::grey, text::formatPicture(part / whole * 100, ratioPicture));
  };
  percent(405, t.a, r1);
  percent(505, t.c, r2);
  // The bottom ratio uses the column totals read from the window, not the counts: 40 of 40 + 60
  // gives 40.000.
  percent(605, page.columnTotalAlpha, page.columnTotalAlpha + page.columnTotalBeta);
  auto count = [&p](double x, double y, double v) {
    text(p, x, y, 16, color::black, text::formatPicture(v, countPicture));
  };
  count(710, 405, t.a);
  count(1170, 405, t.b);
  count(710, 505, t.c);
  count(1170, 505, t.d);
}

// The test block; returns how far the verdict, its box and the remark lie
// below their places after the Fisher block.
double drawTest(PrintDevice& p, const ResultsPage& page, stats::TestLabel& label) {
  p.setFontSize(14);
  // The small-cell rule on the counts picks the test, and only Fisher's branch returns early.
  if (stats::SmallCellRule(page.counts).test == stats::TableTest::FisherExact) {
    const stats::FisherResult f = stats::FisherExact2x2(page.counts);
    label = f.label;
    text(p, 310, 790, 14, color::grey, text::toSjis(texts::fisherHeading));
    text(p, 360, 860, 14, color::black,
         text::toSjis(texts::fisherLabel) + text::formatPicture(f.probability, "####.#####"));
    text(p, 360, 930, 14, color::black, text::toSjis(texts::fisherVerdictLabel) + verdictText(label));
    return 0;
  }
  const double chi = stats::YatesChiSquareStatistic(page.counts);
  label = stats::YatesChiSquareLabel(chi);
  text(p, 310, 790, 14, color::grey, text::toSjis(texts::chiSquareHeading));
  text(p, 360, 860, 14, color::black, text::toSjis(texts::chiSquareLabel) + text::formatPicture(chi, "#########.####"));
  text(p, 360, 920, 14, color::black, text::toSjis(texts::degreesOne));
  text(p, 360, 980, 14, color::black, text::toSjis(texts::chiSquareVerdictLabel) + verdictText(label));
  // The p-value is not worked out again: it is the text the calculation kept, trimmed.
  text(p, 1360, 980, 14, color::black,
       text::toSjis(texts::pagePPrefix) + text::trim(page.pTextChiSquare) + text::toSjis(texts::pValueClose));
  // The extra degrees-of-freedom line moves the verdict box, its sentences and the remark down by
  // 40.
  return 40;
}

void drawVerdict(PrintDevice& p, stats::TestLabel label, double shift) {
  p.setPenWidth(0);
  p.box(400, 1050 + shift, 1950, 1275 + shift, color::black);
  const auto lines = verdictLines(label);
  const Rgb colour = isSignificant(label) ? color::blue : color::navy;
  for (int i = 0; i < 3; ++i) text(p, 466, 1093 + shift + 50 * i, 12, colour, lines[static_cast<std::size_t>(i)]);
}

void drawDescription(PrintDevice& p, const ResultsPage& page, double shift) {
  const Sjis remark = text::trim(page.remark);
  // Only a non-empty remark is drawn, just under the box's lower edge at 1275 plus the shift.
  if (!remark.empty()) text(p, 400, 1295 + shift, 12, color::grey, text::toSjis(texts::pageRemarkPrefix) + remark);
  const std::pair<const char*, const Sjis*> lines[] = {
      {texts::printedTitleCaption, &page.title},       {texts::printedGroupACaption, &page.groupNameA},
      {texts::printedGroupBCaption, &page.groupNameB}, {texts::pageAlphaPrefix, &page.factorNameAlpha},
      {texts::pageBetaPrefix, &page.factorNameBeta},
  };
  double y = 1670;
  for (const auto& [prefix, field] : lines) {
    text(p, 320, y, 12, color::black, text::toSjis(prefix) + text::trim(*field));
    y += 50;
  }
  const Sjis baseName = text::trim(page.baseName);
  // Only a page with a base name gets the file-name line.
  if (!baseName.empty()) {
    text(p, 320, 1930, 10, color::black,
         text::toSjis(texts::printedFileNameOpen) + baseName + text::toSjis(texts::printedFileNameClose));
  }
}

}  // namespace

void DrawResultsPage(PrintDevice& p, const ResultsPage& page) {
  p.setFontFace(face::mincho);
  text(p, 10, 10, 10, color::black, text::toSjis(texts::testTitle));
  text(p, 826, 171, 18, color::grey, text::toSjis(texts::tableHeading));
  drawTable(p, page);
  // Both branches of drawTest overwrite this starting label.
  stats::TestLabel label = stats::TestLabel::NotSignificant;
  const double shift = drawTest(p, page, label);
  drawVerdict(p, label, shift);
  drawDescription(p, page, shift);
}

}  // namespace morvane::quadrix
