/*
 * Labels the two histogram scales on screen in 12-point Mincho and on paper in grey 10-point text,
 * passing frames, tops and range to the shared twosample scale routines.
 */
#include "indiva/histograms.hpp"

#include "ui/drawing_conventions.hpp"

namespace morvane::indiva {

namespace {
constexpr twosample::ScaleOffsets printedScaleOffsets{-96, -18, -164, 16};
}  // namespace

void DrawHistogramLabels(ui::Canvas& c, double yTopA, double yTopB, double rangeMin, double rangeMax) {
  c.setFont({ui::face::mincho, 12});
  twosample::DrawGroupScales(c, histogramFrameA, yTopA, histogramFrameB, yTopB, rangeMin, rangeMax);
}

// The printed frames take the fixed offsets above.
void PrintHistogramScales(ui::PrintDevice& p, const ResultsReport& r) {
  p.setFontSize(10);
  p.setTextColor(ui::color::grey);
  twosample::PrintGroupScales(p, printedFrameA, r.histogramA.yTop, printedFrameB, r.histogramB.yTop, r.rangeMin,
                              r.rangeMax, printedScaleOffsets);
}

}  // namespace morvane::indiva
