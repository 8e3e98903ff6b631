/*
 * Puts PrintDevice statements on a QPrinter through one QPainter kept in Impl. beginJob opens the
 * painter on the printer and derives dotsPerUnit from its resolution. Each drawing call then
 * raises PrinterError unless the painter is active, and converts 0.1 mm units to device dots
 * through at() and rect(). Text calls take the base class's current font and colour for each
 * statement; line and box calls build a pen from the current pen width. abandon aborts the printer
 * and ends the painter, and the destructor calls it.
 */
#include "ui/qt_print_device.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "ui/fonts.hpp"
#include "ui/qt_text.hpp"
#include "ui/run_error.hpp"

namespace morvane::ui {

namespace {
QColor qt(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

class QtPrintDevice::Impl {
 public:
  explicit Impl(QPrinter& printer) : printer(printer) {}

  // At 600 dpi dotsPerUnit is 600/254, about 2.362, so x = 100 units (10 mm) lands at about 236
  // dots.
  QPointF at(double x, double y) const { return {x * dotsPerUnit, y * dotsPerUnit}; }
  // normalized() accepts corners in any order: (200,100)-(100,50) gives the same rectangle as
  // (100,50)-(200,100).
  QRectF rect(double x1, double y1, double x2, double y2) const { return QRectF(at(x1, y1), at(x2, y2)).normalized(); }

  // Width 0 is Qt's cosmetic pen: the thinnest line the device draws.
  QPen pen(Rgb color, double widthUnits) const {
    QPen p(qt(color));
    p.setWidthF(widthUnits * dotsPerUnit);
    // Square caps and mitred joins carry lines and box corners fully out to their end points.
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
  }

  void use(const FontSpec& wanted, Rgb color) {
    // The font is tied to the printer as paint device so its point size resolves at the printer's
    // resolution.
    painter.setFont(QFont(pointFont(wanted), &printer));
    painter.setPen(qt(color));
  }

  QPrinter& printer;
  QPainter painter;
  // 1 until beginJob measures the printer.
  double dotsPerUnit = 1;
};

QtPrintDevice::QtPrintDevice(QPrinter& printer) : impl_(std::make_unique<Impl>(printer)) {}

QtPrintDevice::~QtPrintDevice() { abandon(); }

void QtPrintDevice::beginJob(const Sjis& documentName) {
  impl_->printer.setDocName(toQt(documentName));
  if (!impl_->painter.begin(&impl_->printer)) raiseError(error::PrinterError);
  // 254 units of 0.1 mm make an inch, so dots per inch divided by 254 gives dots per unit.
  impl_->dotsPerUnit = impl_->printer.resolution() / 254.0;
  impl_->painter.setRenderHint(QPainter::Antialiasing, true);
  impl_->painter.setBackgroundMode(Qt::TransparentMode);
}

void QtPrintDevice::beginPage(int page) {
  if (!impl_->painter.isActive()) raiseError(error::PrinterError);
  // The job opens on its first page; each later one is a new sheet.
  if (page > 1 && !impl_->printer.newPage()) raiseError(error::PrinterError);
}

void QtPrintDevice::finishPage(int) {
  if (!impl_->painter.isActive()) raiseError(error::PrinterError);
}

void QtPrintDevice::finishJob() {
  const bool ended = impl_->painter.end();
  // A printer left in its error state still fails the job, even when end() succeeded.
  if (!ended || impl_->printer.printerState() == QPrinter::Error) raiseError(error::PrinterError);
}

void QtPrintDevice::abandon() noexcept {
  // Nothing to abort when the job never began or has already ended, which keeps a second call and
  // the destructor after a finished job harmless.
  if (!impl_->painter.isActive()) return;
  impl_->printer.abort();
  impl_->painter.end();
}

double QtPrintDevice::drawText(double x, double y, const Sjis& t) {
  if (!impl_->painter.isActive()) raiseError(error::PrinterError);
  impl_->use(font(), textColor());
  const QFontMetricsF metrics(impl_->painter.font(), &impl_->printer);
  const QString s = toQt(t);
  const QPointF topLeft = impl_->at(x, y);
  // Qt places text by its baseline; adding the ascent puts the top of the text's cell at y.
  impl_->painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), s);
  // The advance is converted back from dots to units, the units the base class keeps the text
  // position in.
  return metrics.horizontalAdvance(s) / impl_->dotsPerUnit;
}

void QtPrintDevice::drawTurnedText(double x, double y, const Sjis& t) {
  if (!impl_->painter.isActive()) raiseError(error::PrinterError);
  impl_->use(font(), textColor());
  const QFontMetricsF metrics(impl_->painter.font(), &impl_->printer);
  QPainter& p = impl_->painter;
  // save and restore keep the translation and rotation from reaching later statements.
  p.save();
  p.translate(impl_->at(x, y));
  // On the y-down device -90 degrees turns counter-clockwise, so the text reads upward from the
  // translated origin.
  p.rotate(-90);
  p.drawText(QPointF(0, metrics.ascent()), toQt(t));
  p.restore();
}

void QtPrintDevice::drawLine(double x1, double y1, double x2, double y2, Rgb color) {
  if (!impl_->painter.isActive()) raiseError(error::PrinterError);
  impl_->painter.setPen(impl_->pen(color, penWidth()));
  impl_->painter.drawLine(impl_->at(x1, y1), impl_->at(x2, y2));
}

void QtPrintDevice::drawBox(double x1, double y1, double x2, double y2, Rgb color) {
  if (!impl_->painter.isActive()) raiseError(error::PrinterError);
  impl_->painter.setPen(impl_->pen(color, penWidth()));
  impl_->painter.setBrush(Qt::NoBrush);
  impl_->painter.drawRect(impl_->rect(x1, y1, x2, y2));
}

void QtPrintDevice::drawFilledBox(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) {
  if (!impl_->painter.isActive()) raiseError(error::PrinterError);
  const QRectF r = impl_->rect(x1, y1, x2, y2);
  // The fill is painted first, then the outline is drawn over its edge with no brush.
  impl_->painter.fillRect(r, qt(fill));
  impl_->painter.setPen(impl_->pen(outline, penWidth()));
  impl_->painter.setBrush(Qt::NoBrush);
  impl_->painter.drawRect(r);
}

}  // namespace morvane::ui
