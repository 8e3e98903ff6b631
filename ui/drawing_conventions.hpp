#pragma once
// The three ways every program of the suite draws on its window: a text with
// a shadow copy, a title in relief, and a panel with a 3-D frame.

#include "ui/canvas.hpp"

namespace morvane::ui {

// The text in `shadow` one pixel right of and below (x, y), then in `color`
// at (x, y). The canvas's text colour is left at `color`.
void shadowText(Canvas& canvas, int x, int y, const Sjis& text, Rgb color = color::grey, Rgb shadow = color::white);

// The title white two pixels up and left, a copy (silver) one pixel right
// and down, then the title itself (grey) at (x, y).
void titleRelief(Canvas& canvas, int x, int y, const Sjis& text, Rgb copy = color::silver, Rgb title = color::grey);

// A box outlined in grey whose right and bottom edges are drawn again in
// white.
void frame3D(Canvas& canvas, int x1, int y1, int x2, int y2);

// The rectangle filled with the window background, then frame3D on it.
void filledFrame3D(Canvas& canvas, int x1, int y1, int x2, int y2);

}  // namespace morvane::ui
