// The empty results template: banner, title, panels, histogram frames and
// the headings of the six report sections. Drawing it removes every result
// of an earlier calculation.

#include "indiva/indiva.hpp"
#include "indiva/texts.hpp"
#include "twosample/status_panels.hpp"
#include "ui/drawing_conventions.hpp"

namespace morvane::indiva {

using namespace ui;

namespace {

void histogramFrame(Canvas& c, int x0, int y0, int x1, int y1, const char* label) {
  c.setFillColor(color::plotGrey);
  c.setLineColor(color::plotGrey);
  c.filledBox(x0, y0, x1, y1);
  c.box(x0, y0, x1, y1, color::black);
  frame3D(c, x0 - 1, y0 - 1, x1 + 1, y1 + 1);
  frame3D(c, x0 - 2, y0 - 2, x1 + 2, y1 + 2);
  c.setTextColor(color::white);
  c.turnedText(x1 + 5, y1 - 13, text::toSjis(label));
  c.setTextColor(color::grey);
  c.turnedText(x1 + 4, y1 - 14, text::toSjis(label));
  for (int k = 1; k <= 4; ++k) c.line(x0, y0 + (y1 - y0) / 5 * k, x0 + 4, y0 + (y1 - y0) / 5 * k, color::black);
  for (int k = 1; k <= 9; ++k) c.line(x0 + (x1 - x0) / 10 * k, y1, x0 + (x1 - x0) / 10 * k, y1 - 4, color::black);
  c.setLineColor(color::plotGrey);
}

struct Heading {
  const char* text;
  int x, y;
};

constexpr Heading sectionHeadings[] = {
    {texts::statisticsHeading, 310, 200}, {texts::statisticsColumns, 420, 225}, {texts::groupA, 320, 243},
    {texts::groupB, 320, 263},            {texts::normalityHeading, 310, 300},  {texts::skewness, 447, 325},
    {texts::kurtosis, 620, 325},          {texts::groupA, 320, 343},            {texts::groupB, 320, 363},
};

constexpr Heading testHeadings[] = {
    {texts::fTestHeading, 310, 448},
    {texts::studentHeading, 310, 504},
    {texts::welchHeading, 310, 560},
    {texts::wilcoxonHeading, 310, 616},
};

}  // namespace

void Indiva::SAKUZU() {
  Canvas& c = canvas();

  c.setFont({face::gothic, 14, false, true});
  shadowText(c, 11, 36, text::toSjis(texts::bannerPrefix) + state_.suiteVersion);
  c.setItalic(false);

  c.setFont({face::mincho, 22, true, true});
  shadowText(c, 342, 10, texts::fileLabel, color::grey, color::silver);
  c.setItalic(false);
  shadowText(c, 390, 12, text::toSjis(texts::fileColon), color::grey, color::silver);
  c.setBold(false);

  c.setFont({face::mincho, 24, true, true});
  titleRelief(c, 10, 8, text::toSjis(texts::testTitle));
  c.setBold(false);
  c.setItalic(false);

  filledFrame3D(c, 300, 65, 995, 684);
  twosample::ResetStatusPanels(c);
  drawCaptionBoxes();

  c.setFont({face::mincho, 16});
  histogramFrame(c, 780, 195, 970, 275, texts::groupA);
  c.setFont({face::mincho, 16});
  shadowText(c, 330, 175, texts::homogeneityHeading);
  c.setItalic(true);
  shadowText(c, 835, 175, texts::histogramsHeading);
  c.setItalic(false);
  histogramFrame(c, 780, 288, 970, 368, texts::groupB);

  c.setFont({face::mincho, 16});
  for (const auto& h : sectionHeadings) shadowText(c, h.x, h.y, text::toSjis(h.text));
  frame3D(c, 320, 393, 970, 433);
  for (const auto& h : testHeadings) shadowText(c, h.x, h.y, text::toSjis(h.text));
  frame3D(c, 630, 450, 970, 500);
  frame3D(c, 630, 506, 970, 556);
  frame3D(c, 630, 562, 970, 612);
  frame3D(c, 630, 618, 970, 668);

  c.setFont({face::mincho, 16});
  c.setTextColor(color::grey);
  c.setFillColor(color::plotGrey);
  c.setLineColor(color::plotGrey);
}

}  // namespace morvane::indiva
