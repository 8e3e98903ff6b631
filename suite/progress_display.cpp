#include "suite/progress_display.hpp"

#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::suite {
namespace {
// Often enough for the window to stay responsive and a held Z key to be
// seen at once; rarely enough to cost nothing next to the work.
constexpr auto yieldInterval = std::chrono::milliseconds(30);
}  // namespace

void drawSquare(ui::Canvas& canvas, const SquareGeometry& geometry, int k) {
  const int x = geometry.firstX + geometry.step * (k - 1);
  canvas.filledBox(x, 44, x + geometry.width, 58, ui::color::green);
}

ProgressDisplay::ProgressDisplay(ui::Canvas& canvas, SquareGeometry geometry) : canvas_(canvas), geometry_(geometry) {}

void ProgressDisplay::restart(SquareGeometry geometry) {
  geometry_ = geometry;
  shown_ = 0;
}

bool ProgressDisplay::due() const { return !tested_ || std::chrono::steady_clock::now() - lastYield_ >= yieldInterval; }

bool ProgressDisplay::yieldAndTest() {
  ui::yield();
  tested_ = true;
  lastYield_ = std::chrono::steady_clock::now();
  return !ui::zKeyCancel();
}

bool ProgressDisplay::square(int k) {
  if (k > 0 && k != shown_) {
    shown_ = k;
    ui::yield();
    drawSquare(canvas_, geometry_, k);
    tested_ = true;
    lastYield_ = std::chrono::steady_clock::now();
    return !ui::zKeyCancel();
  }
  return due() ? yieldAndTest() : true;
}

bool ProgressDisplay::keepAlive() { return due() ? yieldAndTest() : true; }

}  // namespace morvane::suite
