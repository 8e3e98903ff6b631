/*
 * Draws the status and indicator panels at fixed pixel positions on a form's canvas: each panel is
 * a filled box with a grey frame and white right and bottom edges, the status panel holds a
 * shadowed text and the indicator panel a row of green squares. Progress drawing yields before
 * each square so waiting events run.
 */
#include "suite/status_panels.hpp"

#include <algorithm>

#include "suite/texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

namespace morvane::suite {

using namespace ui;

namespace {
void panel(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.filledBox(x1, y1, x2, y2, color::background);
  canvas.box(x1, y1, x2, y2, color::grey);
  canvas.line(x2, y1, x2, y2, color::white);
  canvas.line(x1, y2, x2, y2, color::white);
}
}  // namespace

void StatusPanelFrame(Canvas& canvas) { panel(canvas, 300, 41, 650, 61); }

void ClearIndicatorPanel(Canvas& canvas) { panel(canvas, 653, 41, 995, 61); }

void ShowRunningText(Canvas& canvas, const Sjis& text) {
  StatusPanelFrame(canvas);
  canvas.setFont({face::mincho, 13});
  shadowText(canvas, 303, 45, text);
}

void DrawIndicatorSquare(Canvas& canvas, int k) {
  // Square 1 starts at x 657, just inside the panel's left edge at 653; squares are 10 pixels wide
  // with 4 pixels between them.
  const int x = 657 + 14 * (k - 1);
  canvas.filledBox(x, 44, x + 10, 58, color::green);
}

void DrawReadingSquare(Canvas& canvas, int k) {
  const int x = 657 + 13 * (k - 1);
  canvas.filledBox(x, 44, x + 11, 58, color::green);
}

int PercentSquare(long long i, long long n) {
  // p = 100 i / n compared with 5k without rounding: 5k < 100i/n is
  // 5kn < 100i for positive n.
  int square = 1;
  // Worked case: i = 3, n = 10 is 30 percent; k = 5 passes (250 < 300) and k = 6 does not (300 is
  // not below 300), so the square is 6. With i = 0 no k passes and the square stays 1.
  for (int k = 0; k <= 19; ++k) {
    if (5LL * k * n < 100LL * i) square = k + 1;
  }
  return square;
}

void FinalIndicator(Canvas& canvas) {
  for (int k = 1; k <= 24; ++k) {
    ui::yield();
    DrawIndicatorSquare(canvas, k);
  }
}

void ShowCompleteText(Canvas& canvas) {
  StatusPanelFrame(canvas);
  canvas.setFont({face::mincho, 16, false, true});
  shadowText(canvas, 404, 43, texts::statusComplete, color::blue);
  // Turns italic off again so that later text on the canvas does not inherit it.
  canvas.setItalic(false);
}

void ResetStatusPanels(Canvas& canvas) {
  StatusPanelFrame(canvas);
  canvas.setFont({face::mincho, 16, false, true});
  shadowText(canvas, 407, 43, texts::statusAtRest);
  canvas.setItalic(false);
  canvas.setTextColor(color::black);
  ClearIndicatorPanel(canvas);
}

void ProgressPhase(Canvas& canvas, int lastSquare) {
  for (int step = 1; step <= 100; ++step) {
    ui::yield();
    // (step + 4) / 5 is step / 5 rounded up: steps 1 to 5 draw square 1 and step 100 square 20.
    // With lastSquare 8, steps 36 to 100 all redraw square 8.
    DrawIndicatorSquare(canvas, std::min((step + 4) / 5, lastSquare));
  }
}

void TIMER1_TIMER(ui::Form& form) {
  ResetStatusPanels(form.canvas());
  // The timer is switched off after one redraw, so the panels go back to rest once each time an
  // operation enables it.
  form.timer("TIMER1").setTimerEnabled(false);
}

}  // namespace morvane::suite
