/*
 * Draws shadowed text, relief titles and 3-D frames by drawing the same text or edges more than
 * once, later strokes covering earlier ones; each function leaves the canvas's text colour at the
 * last one it set.
 */
#include "ui/drawing_conventions.hpp"

namespace morvane::ui {

void shadowText(Canvas& canvas, int x, int y, const Sjis& text, Rgb color, Rgb shadow) {
  canvas.setTextColor(shadow);
  canvas.text(x + 1, y + 1, text);
  canvas.setTextColor(color);
  canvas.text(x, y, text);
}

void titleRelief(Canvas& canvas, int x, int y, const Sjis& text, Rgb copy, Rgb title) {
  canvas.setTextColor(color::white);
  canvas.text(x - 2, y - 2, text);
  canvas.setTextColor(copy);
  canvas.text(x + 1, y + 1, text);
  canvas.setTextColor(title);
  canvas.text(x, y, text);
}

void frame3D(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.box(x1, y1, x2, y2, color::grey);
  // Drawn after the grey box, these white lines cover its right and bottom edges; swapping the
  // order would hide them.
  canvas.line(x2, y1, x2, y2, color::white);
  canvas.line(x1, y2, x2, y2, color::white);
}

void filledFrame3D(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.filledBox(x1, y1, x2, y2, color::background);
  frame3D(canvas, x1, y1, x2, y2);
}

}  // namespace morvane::ui
