/*
 * Holds a job's drawing state and passes each drawing statement through statement(), which runs it
 * and turns a RunError into one more skipped count; other exceptions pass on. Job and page calls
 * reach the back-end unwrapped, so their failures go to the caller. startJob resets font, colour,
 * pen, position, page and skip count before beginJob, so nothing carries over from an earlier job.
 */
#include "ui/print_device.hpp"

#include "ui/run_error.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::ui {

template <typename Statement>
void PrintDevice::statement(Statement&& s) {
  try {
    s();
  } catch (const RunError&) {
    // Only RunError is absorbed here; the statement's effects on the text position are lost with
    // it.
    ++skipped_;
  }
}

void PrintDevice::startJob(const Sjis& documentName) {
  font_ = FontSpec{face::mincho, 10};
  textColor_ = color::black;
  penWidth_ = 0;
  currentX_ = currentY_ = 0;
  page_ = 0;
  skipped_ = 0;
  beginJob(documentName);
}

void PrintDevice::startPage() {
  // The back-end is given the number the page will have; page_ rises only after beginPage returns,
  // so after page 1 the next call passes 2, and a failed start leaves page() at 1.
  beginPage(page_ + 1);
  ++page_;
  currentX_ = currentY_ = 0;
}

// finishPage gets the number of the page being ended, the one startPage last counted.
void PrintDevice::endPage() { finishPage(page_); }

void PrintDevice::endJob() { finishJob(); }

void PrintDevice::abandonJob() noexcept { abandon(); }

void PrintDevice::text(double x, double y, const Sjis& t) {
  statement([&] {
    // The position moves only if drawText returns; a failure throws before these assignments. E.g.
    // text at (100, 50) that is 300 units wide leaves the position at (400, 50).
    const double width = drawText(x, y, t);
    currentX_ = x + width;
    currentY_ = y;
  });
}

void PrintDevice::text(const Sjis& t) { text(currentX_, currentY_, t); }

void PrintDevice::number(double x, double y, double value, std::string_view picture) {
  text(x, y, text::formatPicture(value, picture));
}

void PrintDevice::number(double x, double y, double value) { text(x, y, text::plainNumber(value)); }

void PrintDevice::turnedText(double x, double y, const Sjis& t) {
  // Turned text leaves the text position where it was.
  statement([&] { drawTurnedText(x, y, t); });
}

void PrintDevice::line(double x1, double y1, double x2, double y2, Rgb color) {
  statement([&] { drawLine(x1, y1, x2, y2, color); });
}

void PrintDevice::box(double x1, double y1, double x2, double y2, Rgb color) {
  statement([&] { drawBox(x1, y1, x2, y2, color); });
}

void PrintDevice::filledBox(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) {
  statement([&] { drawFilledBox(x1, y1, x2, y2, fill, outline); });
}

}  // namespace morvane::ui
