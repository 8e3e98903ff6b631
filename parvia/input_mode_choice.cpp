// Choosing the input mode with the two check boxes: only while the list is
// empty, so that the rows already typed keep the meaning they were typed
// with.

#include "parvia/parvia.hpp"
#include "parvia/texts.hpp"
#include "ui/services.hpp"

namespace morvane::parvia {

void Parvia::CHECK1_ON() { chooseInputMode(InputMode::Pair); }
void Parvia::CHECK2_ON() { chooseInputMode(InputMode::Group); }

void Parvia::chooseInputMode(InputMode mode) {
  if (form_.listBox("LIST1").count() > 0) {
    // The click has toggled the box; the marks go back to the mode in use.
    showInputMode();
    ui::messageBox(text::toSjis(texts::modeLocked), texts::modeLockedCaption);
    return;
  }
  writeInputMode(mode);
  state_.data.inputMode = inputModeText(mode);
  showInputMode();
  workbench_.FOC();
}

void Parvia::showInputMode() {
  const bool pairs = inputMode() == InputMode::Pair;
  for (const auto& [name, chosen] : {std::pair{"CHECK1", pairs}, std::pair{"CHECK2", !pairs}}) {
    auto& box = form_.checkBox(name);
    box.setChecked(chosen);
    auto font = box.font();
    font.bold = chosen;
    box.setFont(font);
  }
}

}  // namespace morvane::parvia
