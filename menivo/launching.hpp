#pragma once
// What the shown menu does: launch a test program and end, open a help page
// or the read-me file, the logo's pressed look, and the close request.

#include "menivo/menu.hpp"
#include "menivo/menu_entries.hpp"

namespace morvane::menivo {

// BUTTON1_ON to BUTTON4_ON and BUTTON14_ON.
void launchProgram(Menu& menu, const MenuEntry& entry);
// BUTTON8_ON to BUTTON11_ON and BUTTON15_ON.
void openHelpPage(const MenuEntry& entry);
// BUTTON13_ON.
void openReadme(Menu& menu);

void MAINFORM_QUERYCLOSE(Menu& menu);
void PICTURE1_MOUSEDOWN(Menu& menu);
void PICTURE1_MOUSEUP(Menu& menu);
void MAINFORM_MOUSEMOVE(Menu& menu);

}  // namespace morvane::menivo
