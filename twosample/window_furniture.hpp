#pragma once
// What the start event of both two-sample programs sets up alike: the fonts
// and captions of the list, boxes and buttons, and the hint panels.

#include "ui/form.hpp"

namespace morvane::twosample {

// The fonts of LIST1 and the boxes EDIT1 to EDIT6 and EDIT10, with the
// texts of the column heads and row number boxes.
void SetEntryBoxFonts(ui::Form& form);
// The fonts and captions of BUTTON1 to BUTTON14.
void SetButtonFonts(ui::Form& form);

// The hint boxes beside the paste buttons and below the list.
void DrawHintPanels(ui::Canvas& canvas);

}  // namespace morvane::twosample
