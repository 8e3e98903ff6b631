#pragma once
// The caption boxes left of the title and description boxes, drawn by the
// start event and by every results template of both programs.

#include "ui/canvas.hpp"

namespace morvane::twosample {

void DrawCaptionBoxes(ui::Canvas& canvas);

}  // namespace morvane::twosample
