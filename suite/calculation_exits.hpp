#pragma once
// The two ends of a calculation on the window that every calculating
// program takes alike: completed, and cancelled by the Z key.

#include "ui/canvas.hpp"
#include "ui/controls.hpp"

namespace morvane::suite {

// The calculate button works again, then the last test point, the final
// squares and the complete text; a Z key held at this very end still
// cancels.
void ShowCalculationComplete(ui::Button& calculate, ui::Canvas& canvas);

// The calculate button works again, the panels rest, the pointer is the
// arrow and the cancel message is shown.
void ShowCalculationCancelled(ui::Button& calculate, ui::Canvas& canvas);

}  // namespace morvane::suite
