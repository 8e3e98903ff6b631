// The empty results template: banner, title, panels, histogram frames and
// the headings of the six report sections. Drawing it removes every result
// of an earlier calculation.

#include "indiva/histograms.hpp"
#include "indiva/indiva.hpp"
#include "indiva/texts.hpp"
#include "suite/status_panels.hpp"
#include "ui/drawing_conventions.hpp"

namespace morvane::indiva {

using namespace ui;

namespace {

// A label and the canvas point where it is drawn, so the two tables below can be drawn by a single
// loop each.
struct Heading {
  const char* text;
  int x, y;
};

// The statistics and normality headings, their column heads and the group labels. groupA and
// groupB appear twice, once for each section, at y 243/263 and again at 343/363.
constexpr Heading sectionHeadings[] = {
    {texts::statisticsHeading, 310, 200},
    {texts::statisticsColumns, 420, 225},
    {texts::groupA, 320, 243},
    {texts::groupB, 320, 263},
    {texts::normalityHeading, 310, 300},
    {texts::skewness, 447, 325},
    {texts::kurtosis, 620, 325},
    {texts::groupA, 320, 343},
    {texts::groupB, 320, 363},
};

// Test headings 56 pixels apart (448, 504, 560, 616). Each sits 2 pixels above the top of the
// 50-high result frame drawn for it further down in SAKUZU.
constexpr Heading testHeadings[] = {
    {texts::fTestHeading, 310, 448},
    {texts::studentHeading, 310, 504},
    {texts::welchHeading, 310, 560},
    {texts::wilcoxonHeading, 310, 616},
};

}  // namespace

// Text styles set with a font stay in force until they are reset, so each block clears bold or
// italic after drawing. Otherwise the next label would inherit them.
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

  // The filled frame spans 300,65 to 995,684, and every later label and frame of the report lies
  // inside it. Painting it first covers whatever the report area held before.
  filledFrame3D(c, 300, 65, 995, 684);
  suite::ResetStatusPanels(c);
  drawCaptionBoxes();

  c.setFont({face::mincho, 16});
  twosample::DrawEmptyHistogramFrame(c, histogramFrameA, {texts::groupA, groupLabelRise});
  c.setFont({face::mincho, 16});
  shadowText(c, 330, 175, texts::homogeneityHeading);
  c.setItalic(true);
  shadowText(c, 835, 175, texts::histogramsHeading);
  c.setItalic(false);
  twosample::DrawEmptyHistogramFrame(c, histogramFrameB, {texts::groupB, groupLabelRise});

  c.setFont({face::mincho, 16});
  for (const auto& h : sectionHeadings) shadowText(c, h.x, h.y, text::toSjis(h.text));
  frame3D(c, 320, 393, 970, 433);
  for (const auto& h : testHeadings) shadowText(c, h.x, h.y, text::toSjis(h.text));
  frame3D(c, 630, 450, 970, 500);
  frame3D(c, 630, 506, 970, 556);
  frame3D(c, 630, 562, 970, 612);
  frame3D(c, 630, 618, 970, 668);

  // Leaves the canvas at 16-point mincho, grey text, and plotGrey fill and line. The next drawing
  // on this canvas starts from this state.
  c.setFont({face::mincho, 16});
  c.setTextColor(color::grey);
  c.setFillColor(color::plotGrey);
  c.setLineColor(color::plotGrey);
}

}  // namespace morvane::indiva
