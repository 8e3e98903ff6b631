#pragma once
// MAINFORM_START: the buttons' captions, the frame with the footer, the
// single-instance check, the first-run set-up, then the window is shown.

#include "menivo/menu.hpp"

namespace morvane::menivo {

void MAINFORM_START(Menu& menu);

// When the system lacks a font the suite draws with, tells the user and
// runs the set-up program to its end while the window takes no input.
void FirstRunSetup(Menu& menu);

}  // namespace morvane::menivo
