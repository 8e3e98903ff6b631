// Choosing the input mode with the two check boxes: only while the list is
// empty, so that the rows already typed keep the meaning they were typed
// with.

#include "parvia/parvia.hpp"
#include "parvia/texts.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/services.hpp"

namespace morvane::parvia {

void Parvia::CHECK1_ON() { chooseInputMode(InputMode::Pair); }
void Parvia::CHECK2_ON() { chooseInputMode(InputMode::Group); }

void Parvia::chooseInputMode(InputMode mode) {
  // The click has toggled the box; the marks show the mode in use until
  // the new one is stored.
  showInputMode();
  if (form_.listBox("LIST1").count() > 0) {
    ui::messageBox(text::toSjis(texts::modeLocked), texts::cautionCaption);
    return;
  }
  {
    // A mode file that cannot be written is reported and the mode in use
    // stays; the program and its data go on.
    const ui::FileCommandScope fileCommand;
    writeInputMode(mode);
  }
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
