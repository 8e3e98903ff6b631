/*
 * Draws three raised frames stacked at x 312 to 440, each with a shadowed caption: the title in
 * 18-point mincho, then both group descriptions in 16-point.
 */
#include "twosample/caption_boxes.hpp"

#include "twosample/workbench_texts.hpp"
#include "ui/drawing_conventions.hpp"

namespace morvane::twosample {

using namespace ui;

void DrawCaptionBoxes(Canvas& c) {
  frame3D(c, 312, 72, 440, 97);
  c.setFont({face::mincho, 18});
  shadowText(c, 345, 77, text::toSjis(texts::titleCaption));
  frame3D(c, 312, 103, 440, 127);
  c.setFont({face::mincho, 16});
  shadowText(c, 322, 108, text::toSjis(texts::descriptionCaptionA));
  frame3D(c, 312, 133, 440, 157);
  shadowText(c, 322, 138, text::toSjis(texts::descriptionCaptionB));
}

}  // namespace morvane::twosample
