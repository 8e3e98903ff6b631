#pragma once
// The progress and the cancel points of a two-sample program's calculation:
// its progress phases in the indicator panel and its Z-key test points.

#include "ui/canvas.hpp"

namespace morvane::twosample {

// Thrown by CheckZKeyCancel to leave the calculation for its cancel path.
struct CalculationCancelled {};

// A test point: when the Z key is held, the arrow pointer and the cancel path.
void CheckZKeyCancel();

// A progress phase: 100 yields, each followed by square min(ceil(i / 5),
// limit), so that the indicator grows to `limit` squares (at most 20).
void ProgressPhase(ui::Canvas& canvas, int limit);

}  // namespace morvane::twosample
