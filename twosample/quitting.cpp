// Quitting: the close box and the quit button ask the quit question, then
// the save question for unsaved changes, then go back to the menu.

#include "suite/return_to_menu.hpp"
#include "twosample/workbench.hpp"

namespace morvane::twosample {

void Workbench::MAINFORM_QUERYCLOSE() { quit(); }

void Workbench::BUTTON14_ON() {
  FOC();
  quit();
}

void Workbench::quit() {
  suite::QuitToMenu(text::toSjis(params_.testTitle), [this] { return UnsavedChangesQuestion(); });
}

void Workbench::ReturnToMenu() { suite::ReturnToMenu(); }

}  // namespace morvane::twosample
