/*
 * Draws the report's result blocks on the canvas: the chi-square block with its p-value line, the
 * Fisher block and the verdict sentences. Text is drawn twice, first as a white copy one pixel
 * right and down, then in its own colour over it. Each function that changes the font leaves
 * mincho 16 set for the next.
 */
#include "quadrix/report_drawing.hpp"

#include "quadrix/texts.hpp"
#include "quadrix/verdicts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

struct Line {
  int x, y;
  Sjis text;
};

// A heading in grey, then the lines' white copies, then the lines in black.
void block(Canvas& c, const Sjis& heading, const std::vector<Line>& lines) {
  c.setFont({face::mincho, 16});
  // Both blocks put their heading at 50, 490, so the chi-square and Fisher blocks share one place
  // on the page.
  shadowText(c, 50, 490, heading);
  c.setTextColor(color::white);
  for (const auto& l : lines) c.text(l.x + 1, l.y + 1, l.text);
  c.setTextColor(color::black);
  for (const auto& l : lines) c.text(l.x, l.y, l.text);
}

}  // namespace

// The picture allows two integer digits and eight decimals.
Sjis pValueText(double p) { return text::formatPicture(p, "##.########"); }

void drawChiSquareBlock(Canvas& c, double chiSquare, stats::TestLabel label) {
  block(c, text::toSjis(texts::chiSquareHeading),
        {{74, 515, text::toSjis(texts::chiSquareLabel) + text::formatPicture(chiSquare, "#########.####")},
         {74, 535, text::toSjis(texts::degreesOne)},
         {74, 555, text::toSjis(texts::chiSquareVerdictLabel) + verdictText(label)}});
}

void drawChiSquarePLine(Canvas& c, double p) {
  c.setFont({face::mincho, 12});
  shadowText(c, 310, 575, text::toSjis(texts::pValueOpen) + pValueText(p) + text::toSjis(texts::pValueClose));
  c.setFont({face::mincho, 16});
}

void drawFisherBlock(Canvas& c, double probability, stats::TestLabel label) {
  block(c, text::toSjis(texts::fisherHeading),
        {{74, 522, text::toSjis(texts::fisherLabel) + text::formatPicture(probability, "####.#####")},
         {74, 549, text::toSjis(texts::fisherVerdictLabel) + verdictText(label)}});
}

void drawVerdictSentences(Canvas& c, stats::TestLabel label) {
  const auto lines = verdictLines(label);
  // The three lines are 16 pixels apart; below, a significant label is drawn in blue and any other
  // in navy.
  const int ys[] = {521, 537, 553};
  c.setFont({face::mincho, 14});
  c.setTextColor(color::white);
  for (int i = 0; i < 3; ++i) c.text(467, ys[i] + 1, lines[i]);
  c.setTextColor(isSignificant(label) ? color::blue : color::navy);
  for (int i = 0; i < 3; ++i) c.text(466, ys[i], lines[i]);
  c.setFont({face::mincho, 16});
}

}  // namespace morvane::quadrix
