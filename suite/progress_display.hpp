#pragma once
// The progress of a long workbench operation in the indicator panel: the
// squares of its phases, drawn when the square changes, with the waiting
// events let run and the Z key read at those points and at least every few
// tens of milliseconds, never once per item.

#include <chrono>

#include "ui/canvas.hpp"

namespace morvane::suite {

// Square k (from 1) is the green box from (firstX + step (k - 1), 44) to
// (firstX + step (k - 1) + width, 58).
struct SquareGeometry {
  int firstX = 657;
  int step = 14;
  int width = 10;
};
inline constexpr SquareGeometry standardSquares{657, 14, 10};
// The squares of Indiva's open while it reads the file and builds the list.
inline constexpr SquareGeometry openSquares{657, 13, 11};

void drawSquare(ui::Canvas& canvas, const SquareGeometry& geometry, int k);

class ProgressDisplay {
 public:
  explicit ProgressDisplay(ui::Canvas& canvas, SquareGeometry geometry = standardSquares);

  // A new phase whose squares start again from the first.
  void restart(SquareGeometry geometry);
  void restart() { restart(geometry_); }

  // Shows square k (0: none yet). False when the Z key stops the operation.
  bool square(int k);
  // No square: lets events run and reads the Z key, at once on the first
  // call and then at least every few tens of milliseconds.
  bool keepAlive();

 private:
  bool due() const;
  bool yieldAndTest();

  ui::Canvas& canvas_;
  SquareGeometry geometry_;
  int shown_ = 0;
  bool tested_ = false;
  std::chrono::steady_clock::time_point lastYield_;
};

}  // namespace morvane::suite
