// The first event of Indiva's window: fonts and captions of the controls,
// the hint and caption boxes, the empty results template, then the window
// is shown.

#include "indiva/indiva.hpp"
#include "twosample/caption_boxes.hpp"
#include "twosample/window_furniture.hpp"

namespace morvane::indiva {

void Indiva::drawHintPanels() { twosample::DrawHintPanels(canvas()); }

void Indiva::drawCaptionBoxes() {
  twosample::DrawCaptionBoxes(canvas());
  form_.control("EDIT8").setFont({ui::face::gothic, 20});
  form_.control("EDIT9").setFont({ui::face::gothic, 20});
}

void Indiva::MAINFORM_START() {
  form_.setInputMethod(false);
  drawHintPanels();
  state_.data.inputMode = "1";

  twosample::SetEntryBoxFonts(form_);
  form_.listBox("LIST1").setSize(282, 374);

  form_.control("EDIT7").setFont({ui::face::gothic, 12});
  drawCaptionBoxes();

  twosample::SetButtonFonts(form_);

  SAKUZU();
  form_.show();
  form_.bringToFront();
}

}  // namespace morvane::indiva
