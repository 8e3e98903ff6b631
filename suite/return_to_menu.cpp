#include "suite/return_to_menu.hpp"

#include "suite/texts.hpp"
#include "ui/quit_question.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::suite {

void ReturnToMenu() {
  auto& runtime = ui::Runtime::instance();
  runtime.setBusyPointer(true);
  ui::emptyClipboard();
  ui::pause(200);
  runtime.setBusyPointer(false);
  ui::startSuiteProgram(texts::menuProgram);
  runtime.end();
}

void QuitToMenu(const text::Sjis& testTitle, const std::function<bool()>& unsavedChangesQuestion) {
  if (ui::askQuit(testTitle) != ui::Answer::Yes) return;
  // Cancel, a cancelled save dialog or a failed save keeps the program
  // running with its data: quitting then would lose them.
  if (!unsavedChangesQuestion()) return;
  ReturnToMenu();
}

}  // namespace morvane::suite
