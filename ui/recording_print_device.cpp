/*
 * Implements a print device that stores each call as a PrintOp in ops_ instead of drawing. Text
 * sizes come from Qt font metrics on a one-pixel image set to 2540 dots per inch, divided by ten
 * to give 0.1 mm units, so recorded cells match what a printer would set. The Failures settings
 * make chosen calls raise the printer error before anything is recorded, so ops_ shows how far a
 * job got.
 */
#include "ui/recording_print_device.hpp"

#include <QFontMetricsF>
#include <QImage>

#include "ui/fonts.hpp"
#include "ui/qt_text.hpp"
#include "ui/run_error.hpp"

namespace morvane::ui {

namespace {
// A device of 2540 dots per inch, ten dots to a unit of 0.1 mm: fonts in
// points are measured as a printer of high resolution sets them, without the
// rounding of glyphs to whole dots that a coarse device would add.
constexpr double dotsPerUnit = 10;
// 100000 dots per metre is 2540 dots per inch; one 0.1 mm unit is 1/254 inch, hence ten dots.
const QImage& measuringDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(100000);
    image.setDotsPerMeterY(100000);
    return image;
  }();
  return device;
}

PrintOp op(PrintOp::Kind kind) {
  PrintOp o;
  o.kind = kind;
  return o;
}
}  // namespace

double printedTextWidth(const FontSpec& font, const Sjis& text) {
  // An advance of 254 dots becomes 25.4 units, that is 2.54 mm.
  return QFontMetricsF(pointFont(font), &measuringDevice()).horizontalAdvance(toQt(text)) / dotsPerUnit;
}

double printedTextHeight(const FontSpec& font) {
  return QFontMetricsF(pointFont(font), &measuringDevice()).height() / dotsPerUnit;
}

void RecordingPrintDevice::record(PrintOp op) {
  // Each operation takes the page the base device reports when it is recorded.
  op.page = page();
  ops_.push_back(std::move(op));
}

void RecordingPrintDevice::beginJob(const Sjis& documentName) {
  if (failures_.jobStart) raiseError(error::PrinterError);
  PrintOp o = op(PrintOp::Kind::StartJob);
  o.text = documentName;
  record(std::move(o));
}

void RecordingPrintDevice::beginPage(int page) {
  // The page comes from the argument and the op is pushed directly, because record() would replace
  // it with page().
  if (failures_.pageStart == page) raiseError(error::PrinterError);
  PrintOp o = op(PrintOp::Kind::StartPage);
  o.page = page;
  ops_.push_back(std::move(o));
}

void RecordingPrintDevice::finishPage(int) { record(op(PrintOp::Kind::EndPage)); }

void RecordingPrintDevice::finishJob() {
  if (failures_.jobEnd) raiseError(error::PrinterError);
  record(op(PrintOp::Kind::EndJob));
}

void RecordingPrintDevice::abandon() noexcept {
  try {
    // Catching everything keeps the noexcept promise, which would otherwise terminate the program.
    record(op(PrintOp::Kind::Abandon));
  } catch (...) {
    // A record lost for want of memory changes nothing on paper.
  }
}

PrintOp RecordingPrintDevice::shape(PrintOp::Kind kind, double x1, double y1, double x2, double y2, Rgb color) const {
  PrintOp o = op(kind);
  o.x1 = x1;
  o.y1 = y1;
  o.x2 = x2;
  o.y2 = y2;
  o.color = color;
  // Lines and boxes keep the pen width current when they are drawn.
  o.penWidth = penWidth();
  return o;
}

double RecordingPrintDevice::drawText(double x, double y, const Sjis& t) {
  // An empty failure text turns this check off, so an empty text is never made to fail.
  if (!failures_.text.empty() && t == failures_.text) raiseError(error::PrinterError);
  const double width = printedTextWidth(font(), t);
  // The returned width also sets x2, so x2 minus x1 equals what the caller receives.
  PrintOp o = shape(PrintOp::Kind::Text, x, y, x + width, y + printedTextHeight(font()), textColor());
  o.text = t;
  o.font = font();
  record(std::move(o));
  return width;
}

void RecordingPrintDevice::drawTurnedText(double x, double y, const Sjis& t) {
  // The cell's sides are swapped: at (1000, 2000), a text 300 wide and 50 high gives (1050, 1700).
  PrintOp o = shape(PrintOp::Kind::TurnedText, x, y, x + printedTextHeight(font()), y - printedTextWidth(font(), t),
                    textColor());
  o.text = t;
  o.font = font();
  record(std::move(o));
}

void RecordingPrintDevice::drawLine(double x1, double y1, double x2, double y2, Rgb color) {
  record(shape(PrintOp::Kind::Line, x1, y1, x2, y2, color));
}

void RecordingPrintDevice::drawBox(double x1, double y1, double x2, double y2, Rgb color) {
  record(shape(PrintOp::Kind::Box, x1, y1, x2, y2, color));
}

void RecordingPrintDevice::drawFilledBox(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) {
  // The outline goes into color like any other shape, and the fill is kept apart.
  PrintOp o = shape(PrintOp::Kind::FilledBox, x1, y1, x2, y2, outline);
  o.fill = fill;
  record(std::move(o));
}

}  // namespace morvane::ui
