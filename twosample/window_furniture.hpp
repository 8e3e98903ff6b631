#pragma once
// What the start event of both two-sample programs sets up alike: the fonts
// and captions of the list, boxes and buttons, the hint panels, the caption
// boxes of the title and descriptions, and the empty histogram frames.

#include "twosample/histogram_drawing.hpp"
#include "ui/form.hpp"

namespace morvane::twosample {

// The fonts of LIST1 and the boxes EDIT1 to EDIT6 and EDIT10, with the
// texts of the column heads and row number boxes.
void SetEntryBoxFonts(ui::Form& form);
// The fonts and captions of BUTTON1 to BUTTON14.
void SetButtonFonts(ui::Form& form);

// The hint boxes beside the paste buttons and below the list.
void DrawHintPanels(ui::Canvas& canvas);
// The caption boxes of the title and descriptions, and the fonts of the
// description boxes EDIT8 and EDIT9.
void DrawCaptionBoxes(ui::Form& form);

// The black outline and two 3-D frames around it.
void DrawHistogramOutline(ui::Canvas& canvas, const HistogramFrame& frame);

}  // namespace morvane::twosample
