#pragma once
// The persistent picture of a window's client area. Drawing goes into an
// image that the window repaints from, so what was drawn stays, also while
// the window is hidden or minimised. Coordinates are client pixels; a line or
// box given by two corners includes both corner pixels; a text position is
// the top-left corner of its cell and text has a transparent background.
//
// A test can switch on recording and read back every drawing operation with
// its position, text, font and colours.

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "ui/colors.hpp"
#include "ui/font_spec.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::ui {

using text::Sjis;

struct DrawOp {
  enum class Kind { Text, TurnedText, Line, Box, FilledBox, Clear };
  Kind kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Sjis text;      // Text, TurnedText
  FontSpec font;  // Text, TurnedText
  Rgb color;      // text colour, line colour or outline
  Rgb fill;       // FilledBox, Clear
};

class Canvas {
 public:
  Canvas(int width, int height);

  // Called with the changed rectangle after every drawing operation.
  void setChangeListener(std::function<void(int x, int y, int w, int h)> listener);

  // Drawing state.
  void setFont(const FontSpec& font) { font_ = font; }
  const FontSpec& font() const { return font_; }
  void setFontFace(const std::string& face) { font_.face = face; }
  void setFontSize(int size) { font_.size = size; }
  void setBold(bool on) { font_.bold = on; }
  void setItalic(bool on) { font_.italic = on; }
  void setUnderline(bool on) { font_.underline = on; }
  void setTextColor(Rgb c) { textColor_ = c; }
  void setLineColor(Rgb c) { lineColor_ = c; }
  void setFillColor(Rgb c) { fillColor_ = c; }
  Rgb textColor() const { return textColor_; }
  Rgb lineColor() const { return lineColor_; }
  Rgb fillColor() const { return fillColor_; }

  void line(int x1, int y1, int x2, int y2);
  void line(int x1, int y1, int x2, int y2, Rgb color);
  void box(int x1, int y1, int x2, int y2);
  void box(int x1, int y1, int x2, int y2, Rgb color);
  // Filled with the fill colour, outlined with the line colour.
  void filledBox(int x1, int y1, int x2, int y2);
  // Filled and outlined in one colour.
  void filledBox(int x1, int y1, int x2, int y2, Rgb color);

  // Text in the text colour at its cell's top-left corner; the text position
  // then stands right after it, where text(t) continues.
  void text(int x, int y, const Sjis& t);
  void text(const Sjis& t);
  // Text turned a quarter turn counter-clockwise (it reads upward), its
  // cell's top-left corner at (x, y).
  void turnedText(int x, int y, const Sjis& t);
  int textWidth(const Sjis& t) const;
  int currentX() const { return currentX_; }
  int currentY() const { return currentY_; }

  void clear(Rgb background);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const QImage& image() const { return image_; }
  Rgb pixel(int x, int y) const;
  bool savePng(const std::string& path) const;

  void setRecording(bool on) { recording_ = on; }
  const std::vector<DrawOp>& ops() const { return ops_; }
  void clearOps() { ops_.clear(); }

 private:
  void changed(int x1, int y1, int x2, int y2);
  void record(DrawOp op);

  QImage image_;
  FontSpec font_;
  Rgb textColor_ = color::black;
  Rgb lineColor_ = color::black;
  Rgb fillColor_ = color::black;
  int currentX_ = 0;
  int currentY_ = 0;
  bool recording_ = false;
  std::vector<DrawOp> ops_;
  std::function<void(int, int, int, int)> listener_;
};

}  // namespace morvane::ui
