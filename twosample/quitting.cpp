// Quitting: the close box and the quit button ask the quit question, then
// the save question for unsaved changes, then go back to the menu.

#include "twosample/workbench.hpp"
#include "ui/quit_question.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::twosample {

void Workbench::MAINFORM_QUERYCLOSE() { quit(); }

void Workbench::BUTTON14_ON() {
  FOC();
  quit();
}

void Workbench::quit() {
  if (ui::askQuit(text::toSjis(params_.testTitle)) != ui::Answer::Yes) return;
  // Cancel, a cancelled save dialog or a failed save keeps the program
  // running with its data: quitting then would lose them.
  if (!UnsavedChangesQuestion()) return;
  ReturnToMenu();
}

void Workbench::ReturnToMenu() {
  auto& runtime = ui::Runtime::instance();
  runtime.setBusyPointer(true);
  ui::emptyClipboard();
  ui::pause(200);
  runtime.setBusyPointer(false);
  ui::startSuiteProgram("Menivo");
  runtime.end();
}

}  // namespace morvane::twosample
