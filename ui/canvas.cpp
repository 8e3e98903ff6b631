/*
 * Every drawing call paints into the QImage `image_`, which the window repaints from. When
 * recording is on, it also appends a `DrawOp` with the call's corners, text, font and colours. It
 * then reports the changed area to the listener as x, y, width, height. All painting is aliased
 * with one-pixel pens, and rectangles are adjusted so that both given corners are covered.
 * `text()` moves the text position that `text(t)` continues from, and `clear()` resets it to (0,
 * 0).
 */
#include "ui/canvas.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/fonts.hpp"
#include "ui/qt_text.hpp"

namespace morvane::ui {
namespace {

QColor qt(Rgb c) { return QColor(c.r, c.g, c.b); }

// Aliased one-pixel drawing, so that a box from (x1,y1) to (x2,y2) covers
// exactly the pixels of both corners and everything between.
void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBackgroundMode(Qt::TransparentMode);
}

// A width of 0 gives a cosmetic pen, exactly one pixel wide whatever the painter's transform.
QPen pen(Rgb c) {
  QPen p(qt(c));
  p.setWidth(0);
  p.setCapStyle(Qt::SquareCap);
  return p;
}

}  // namespace

// A new canvas starts all white, before any listener or recording is set.
Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) { image_.fill(Qt::white); }

void Canvas::setChangeListener(std::function<void(int, int, int, int)> listener) { listener_ = std::move(listener); }

void Canvas::changed(int x1, int y1, int x2, int y2) {
  // Turns two corners in any order into an inclusive rectangle: (10,5) and (3,8) report x 3, y 5,
  // width 8, height 4.
  if (listener_) listener_(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void Canvas::record(DrawOp op) {
  if (recording_) ops_.push_back(std::move(op));
}

void Canvas::line(int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2, lineColor_); }

void Canvas::line(int x1, int y1, int x2, int y2, Rgb color) {
  {
    QPainter painter(&image_);
    prepare(painter);
    painter.setPen(pen(color));
    painter.drawLine(x1, y1, x2, y2);
    // The end pixel is painted on its own, so a line covers both of its given endpoints.
    painter.drawPoint(x2, y2);
  }
  record({DrawOp::Kind::Line, x1, y1, x2, y2, {}, {}, color, {}});
  changed(x1, y1, x2, y2);
}

void Canvas::box(int x1, int y1, int x2, int y2) { box(x1, y1, x2, y2, lineColor_); }

void Canvas::box(int x1, int y1, int x2, int y2, Rgb color) {
  {
    QPainter painter(&image_);
    prepare(painter);
    painter.setPen(pen(color));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen, Qt draws a rectangle outline one pixel wider and taller than the
    // QRect, hence the minus 1. For box(0,0,9,4) the QRect spans 0..8, and the outline covers
    // columns 0 through 9.
    painter.drawRect(
        QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
  }
  record({DrawOp::Kind::Box, x1, y1, x2, y2, {}, {}, color, {}});
  changed(x1, y1, x2, y2);
}

void Canvas::filledBox(int x1, int y1, int x2, int y2) {
  {
    QPainter painter(&image_);
    prepare(painter);
    // A QRect built from two points includes both of them, so the fill covers both corners. The
    // outline uses the same one-pixel shrink as `box()`.
    const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    painter.fillRect(r, qt(fillColor_));
    painter.setPen(pen(lineColor_));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  }
  record({DrawOp::Kind::FilledBox, x1, y1, x2, y2, {}, {}, lineColor_, fillColor_});
  changed(x1, y1, x2, y2);
}

void Canvas::filledBox(int x1, int y1, int x2, int y2, Rgb color) {
  {
    QPainter painter(&image_);
    prepare(painter);
    // The fill alone covers both corners, so no outline is drawn; the op records `color` as both
    // outline and fill.
    painter.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                     qt(color));
  }
  record({DrawOp::Kind::FilledBox, x1, y1, x2, y2, {}, {}, color, color});
  changed(x1, y1, x2, y2);
}

void Canvas::text(int x, int y, const Sjis& t) {
  const QFont font = pixelFont(font_);
  const QFontMetrics metrics(font);
  const QString s = toQt(t);
  const int width = metrics.horizontalAdvance(s);
  {
    QPainter painter(&image_);
    prepare(painter);
    painter.setFont(font);
    painter.setPen(qt(textColor_));
    // `drawText` takes the baseline, so adding the ascent puts the cell's top at y.
    painter.drawText(x, y + metrics.ascent(), s);
  }
  record({DrawOp::Kind::Text, x, y, x + width, y + metrics.height(), t, font_, textColor_, {}});
  currentX_ = x + width;
  currentY_ = y;
  // The width is clamped to at least 1, so empty text still reports a non-empty area. The recorded
  // op keeps the true end x.
  changed(x, y, x + std::max(width, 1), y + metrics.height());
}

void Canvas::text(const Sjis& t) { text(currentX_, currentY_, t); }

void Canvas::turnedText(int x, int y, const Sjis& t) {
  const QFont font = pixelFont(font_);
  const QFontMetrics metrics(font);
  const QString s = toQt(t);
  const int width = metrics.horizontalAdvance(s);
  {
    QPainter painter(&image_);
    prepare(painter);
    painter.setFont(font);
    painter.setPen(qt(textColor_));
    painter.translate(x, y);
    // After the translate, a rotation of -90 makes the text run upward from (x, y). Its area
    // therefore spans y - width to y, and x to x + font height.
    painter.rotate(-90);
    painter.drawText(0, metrics.ascent(), s);
  }
  record({DrawOp::Kind::TurnedText, x, y, x + metrics.height(), y - width, t, font_, textColor_, {}});
  changed(x, y - width, x + metrics.height(), y);
}

int Canvas::textWidth(const Sjis& t) const { return QFontMetrics(pixelFont(font_)).horizontalAdvance(toQt(t)); }

void Canvas::clear(Rgb background) {
  image_.fill(qt(background));
  record({DrawOp::Kind::Clear, 0, 0, width() - 1, height() - 1, {}, {}, background, background});
  // The text position goes back to the top-left corner, so a following `text(t)` starts at (0, 0).
  currentX_ = 0;
  currentY_ = 0;
  changed(0, 0, width() - 1, height() - 1);
}

Rgb Canvas::pixel(int x, int y) const {
  const QRgb p = image_.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
          static_cast<std::uint8_t>(qBlue(p))};
}

bool Canvas::savePng(const std::string& path) const { return image_.save(QString::fromStdString(path), "PNG"); }

}  // namespace morvane::ui
