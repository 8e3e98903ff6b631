// The static drawing of the window (the results template), the headings of
// the empty result panel, and the two clearings that a changed table calls.

#include "quadrix/layout.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/texts.hpp"
#include "suite/status_panels.hpp"
#include "ui/drawing_conventions.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

void wipe(Canvas& c, int x1, int y1, int x2, int y2) { c.filledBox(x1, y1, x2, y2, color::background); }

// The result panel: the wipe reaches down to the frame's lower edge, since
// the chi-square p-value line, drawn at y 575 with its shadow, reaches about
// y 588; the frame is drawn again over the wiped edge.
void resultPanel(Canvas& c) {
  wipe(c, 36, 480, 966, 599);
  frame3D(c, 36, 480, 966, 600);
}

void remarkCaption(Canvas& c) {
  c.setFont({face::mincho, 14});
  shadowText(c, 454, 491, text::toSjis(texts::remarkCaption));
}

void instructionBox(Canvas& c) {
  frame3D(c, 680, 162, 951, 231);
  c.setFont({face::mincho, 12});
  int y = 167;
  c.setTextColor(color::white);
  for (const char* line : texts::instructions) {
    c.text(686, y + 1, text::toSjis(line));
    y += 12;
  }
  c.setTextColor(color::grey);
  y = 167;
  for (const char* line : texts::instructions) {
    c.text(685, y, text::toSjis(line));
    y += 12;
  }
}

}  // namespace

void Quadrix::SAKUZU() {
  Canvas& c = canvas();
  c.setFont({face::gothic, 14, false, true});
  shadowText(c, 11, 39, text::toSjis(texts::bannerPrefix) + state_.suiteVersion);
  c.setFont({face::mincho, 22, true, true});
  shadowText(c, 312, 10, text::toSjis(texts::fileLabel), color::grey, color::silver);
  c.setFont({face::mincho, 22, true, false});
  shadowText(c, 362, 12, text::toSjis(texts::fileColon), color::grey, color::silver);
  c.setFont({face::mincho, 24, true, true});
  titleRelief(c, 10, 13, text::toSjis(texts::testTitle));
  c.setTextColor(color::black);
  c.setFont({face::mincho, 20});
  shadowText(c, 310, 256, text::toSjis(texts::tableHeading));

  resultPanel(c);
  suite::ResetStatusPanels(c);

  instructionBox(c);
  frame3D(c, 257, 439, 965, 469);
  c.setFont({face::mincho, 16});
  shadowText(c, 265, 448, text::toSjis(texts::hintLine));
  wipe(c, 457, 514, 945, 572);
  frame3D(c, 457, 514, 945, 572);
  remarkCaption(c);
}

void Quadrix::ResultHeadings() {
  Canvas& c = canvas();
  const char* headings[] = {texts::chiSquareHeading, texts::chiSquareLabel, texts::degreesLabel,
                            texts::chiSquareVerdictLabel};
  const int positions[][2] = {{50, 490}, {74, 515}, {74, 535}, {74, 555}};
  c.setTextColor(color::white);
  for (int i = 0; i < 4; ++i) c.text(positions[i][0] + 1, positions[i][1] + 1, text::toSjis(headings[i]));
  c.setTextColor(color::grey);
  for (int i = 0; i < 4; ++i) c.text(positions[i][0], positions[i][1], text::toSjis(headings[i]));
}

void Quadrix::KEISAN_KESU() {
  for (const char* box : totalBoxes) form_.textBox(box).setText({});
}

void Quadrix::KEKKA_KESU() {
  Canvas& c = canvas();
  resultPanel(c);
  c.setFont({face::mincho, 16});
  ResultHeadings();
  remarkCaption(c);
}

}  // namespace morvane::quadrix
