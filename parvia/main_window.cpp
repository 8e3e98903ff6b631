// The first event of Parvia's window: fonts and captions of the controls,
// the hint and caption boxes, the input mode, the empty results template,
// then the window is shown.

#include <string_view>

#include "parvia/parvia.hpp"
#include "parvia/texts.hpp"
#include "twosample/caption_boxes.hpp"
#include "twosample/window_furniture.hpp"
#include "ui/run_error.hpp"

namespace morvane::parvia {

namespace {
// The stored mode; pairs when the mode file cannot be read, so that the
// window always opens.
InputMode startInputMode() {
  try {
    return readInputMode();
  } catch (const ui::RunError&) {
    return InputMode::Pair;
  }
}
}  // namespace

void Parvia::drawHintPanels() { twosample::DrawHintPanels(canvas()); }

void Parvia::MAINFORM_START() {
  form_.setInputMethod(false);
  drawHintPanels();

  for (const auto& [name, caption] :
       {std::pair{"CHECK1", texts::pairModeCaption}, std::pair{"CHECK2", texts::groupModeCaption}}) {
    auto& box = form_.checkBox(name);
    box.setFont({ui::face::mincho, 12});
    box.setCaption(text::toSjis(caption));
  }
  state_.data.inputMode = inputModeText(startInputMode());
  showInputMode();

  twosample::SetEntryBoxFonts(form_);
  form_.listBox("LIST1").setSize(281, 356);

  twosample::DrawCaptionBoxes(canvas());
  for (const char* box : {"EDIT7", "EDIT8", "EDIT9"}) {
    form_.control(box).setFont({ui::face::gothic, box == std::string_view("EDIT7") ? 12 : 20});
  }

  twosample::SetButtonFonts(form_);

  SAKUZU();
  form_.show();
  form_.bringToFront();
}

}  // namespace morvane::parvia
