// The empty results template: banner, title, panels, the three histogram
// frames and the headings of the four report sections. Drawing it removes
// every result of an earlier calculation.

#include "parvia/results_template.hpp"

#include "parvia/parvia.hpp"
#include "parvia/texts.hpp"
#include "suite/status_panels.hpp"
#include "twosample/caption_boxes.hpp"
#include "twosample/histogram_drawing.hpp"
#include "ui/drawing_conventions.hpp"

namespace morvane::parvia {

using namespace ui;

namespace {

Sjis sj(const char* utf8) { return text::toSjis(utf8); }

// The frames of A and B carry their group's label to the right of their
// bottom edge, written across like every other text of the window.
void histogramFrame(Canvas& c, const twosample::HistogramFrame& f, const char* label) {
  c.filledBox(f.x0, f.y0, f.x1, f.y1, color::plotGrey);
  twosample::DrawHistogramFrame(c, f, twosample::GroupLabel{});
  if (label != nullptr) shadowText(c, f.x1 + 4, f.y1 - 10, sj(label));
  twosample::DrawHistogramTicks(c, f);
}

struct Heading {
  const char* text;
  int x, y;
};

constexpr Heading statisticsHeadings[] = {
    {texts::statisticsHeading, 310, 395},
    {texts::statisticsColumns, 472, 415},
};

// Drawn after a white copy one pixel to the right on the same line.
constexpr Heading sideShadowHeadings[] = {
    {texts::headerA, 340, 436},
    {texts::headerB, 340, 456},
    {texts::rowLabelDifference, 340, 476},
    {texts::normalityHeading, 310, 501},
};

constexpr Heading testHeadings[] = {
    {texts::drawnSkewness, 340, 528},
    {texts::drawnKurtosis, 340, 548},
    {texts::pairedTHeading, 310, 573},
    {texts::signedRankHeading, 310, 628},
};

}  // namespace

void Parvia::SAKUZU() {
  Canvas& c = canvas();

  c.setFont({face::gothic, 14, false, true});
  shadowText(c, 11, 36, sj(texts::bannerPrefix) + state_.suiteVersion);
  c.setItalic(false);

  c.setFont({face::mincho, 22, true, true});
  shadowText(c, 372, 10, sj(texts::fileLabel), color::grey, color::silver);
  c.setItalic(false);
  shadowText(c, 420, 12, sj(texts::fileColon), color::grey, color::silver);
  c.setBold(false);

  c.setFont({face::mincho, 24, true, true});
  titleRelief(c, 10, 8, sj(texts::testTitle));
  c.setTextColor(color::black);
  c.setBold(false);
  c.setItalic(false);

  filledFrame3D(c, 300, 65, 995, 684);
  suite::ResetStatusPanels(c);
  twosample::DrawCaptionBoxes(c);

  c.setFont({face::mincho, 16});
  shadowText(c, 420, 173, sj(texts::homogeneityHeading));
  c.setItalic(true);
  shadowText(c, 438, 193, sj(texts::histogramsHeading));
  shadowText(c, 733, 193, sj(texts::differenceHistogramHeading));
  c.setItalic(false);
  histogramFrame(c, histogramFrameA, texts::groupA);
  histogramFrame(c, histogramFrameB, texts::groupB);
  histogramFrame(c, histogramFrameDifference, nullptr);

  c.setFont({face::mincho, 16});
  for (const auto& h : statisticsHeadings) shadowText(c, h.x, h.y, sj(h.text));
  for (const auto& h : sideShadowHeadings) {
    c.setTextColor(color::white);
    c.text(h.x + 1, h.y, sj(h.text));
    c.setTextColor(color::grey);
    c.text(h.x, h.y, sj(h.text));
  }
  for (const auto& h : testHeadings) shadowText(c, h.x, h.y, sj(h.text));
  for (const Panel& p : {normalityVerdictPanel, pairedTVerdictPanel, signedRankVerdictPanel}) {
    frame3D(c, p.x0, p.y0, p.x1, p.y1);
  }
}

}  // namespace morvane::parvia
