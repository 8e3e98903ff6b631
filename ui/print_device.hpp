#pragma once
// A printer as the programs draw on it: one job of pages, positions in units
// of 0.1 mm from the top-left corner of the printable area (x to the right,
// y downward), fonts in points, pen widths in the same 0.1 mm units (0 = the
// thinnest line the printer draws).
//
// The drawing state (font, text colour, pen width, text position) is kept
// here; the back-ends (a real printer or PDF file, a recording for tests)
// only put each statement on paper. A drawing statement that fails is
// skipped and counted, so that one bad item does not cost the rest of the
// page; starting or ending the job or a page raises the failure to the
// caller, since a job that did not start or end has printed nothing.

#include <string>
#include <string_view>

#include "ui/colors.hpp"
#include "ui/font_spec.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::ui {

using text::Sjis;

// 1 point is 254/72 units of 0.1 mm.
inline constexpr double unitsPerPoint = 254.0 / 72.0;

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  PrintDevice(const PrintDevice&) = delete;
  PrintDevice& operator=(const PrintDevice&) = delete;

  // The job under its document name; it starts with ＭＳ 明朝 10 pt, black
  // text and the thinnest pen. The first page is started by startPage.
  void startJob(const Sjis& documentName);
  void startPage();
  void endPage();
  void endJob();
  // Ends a job that failed on its way, quietly: nothing more reaches the
  // printer and nothing is raised.
  void abandonJob() noexcept;
  // The page being drawn, from 1; 0 before the first.
  int page() const { return page_; }

  // Drawing state.
  void setFont(const FontSpec& font) { font_ = font; }
  void setFontFace(const std::string& face) { font_.face = face; }
  void setFontSize(int points) { font_.size = points; }
  void setBold(bool on) { font_.bold = on; }
  void setItalic(bool on) { font_.italic = on; }
  void setTextColor(Rgb c) { textColor_ = c; }
  void setPenWidth(double units) { penWidth_ = units; }
  const FontSpec& font() const { return font_; }
  Rgb textColor() const { return textColor_; }
  double penWidth() const { return penWidth_; }
  // Where text(t) continues: right after the last text written.
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }

  // Drawing statements.
  // Text in the text colour, the top-left corner of its cell at (x, y).
  void text(double x, double y, const Sjis& t);
  void text(const Sjis& t);
  // A number with a picture ("#########.###") or in the plain number form.
  void number(double x, double y, double value, std::string_view picture);
  void number(double x, double y, double value);
  // Text turned a quarter turn counter-clockwise (it reads upward), the
  // top-left corner of its unturned cell at (x, y).
  void turnedText(double x, double y, const Sjis& t);
  void line(double x1, double y1, double x2, double y2, Rgb color);
  // Outlined with the current pen.
  void box(double x1, double y1, double x2, double y2, Rgb color);
  // Filled, then outlined with the current pen.
  void filledBox(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline);
  void filledBox(double x1, double y1, double x2, double y2, Rgb fill) { filledBox(x1, y1, x2, y2, fill, fill); }

  // How many drawing statements failed and were skipped in this job.
  int skippedStatements() const { return skipped_; }

 protected:
  PrintDevice() = default;

  // The back-end's part of each operation; a failure raises a RunError.
  virtual void beginJob(const Sjis& documentName) = 0;
  virtual void beginPage(int page) = 0;
  virtual void finishPage(int page) = 0;
  virtual void finishJob() = 0;
  virtual void abandon() noexcept = 0;
  // Each returns the width of the text in units.
  virtual double drawText(double x, double y, const Sjis& t) = 0;
  virtual void drawTurnedText(double x, double y, const Sjis& t) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2, Rgb color) = 0;
  virtual void drawBox(double x1, double y1, double x2, double y2, Rgb color) = 0;
  virtual void drawFilledBox(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) = 0;

 private:
  template <typename Statement>
  void statement(Statement&& s);

  FontSpec font_;
  Rgb textColor_ = color::black;
  double penWidth_ = 0;
  double currentX_ = 0;
  double currentY_ = 0;
  int page_ = 0;
  int skipped_ = 0;
};

}  // namespace morvane::ui
