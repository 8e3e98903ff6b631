#pragma once
// How a calculating program ends: the quit question, the question about
// unsaved changes, and the return to the menu program.

#include <functional>

#include "ui/text/sjis.hpp"

namespace morvane::suite {

// Empties the clipboard, starts the menu program and ends this one.
[[noreturn]] void ReturnToMenu();

// The quit question with the program's title in its caption; on Yes the
// question about unsaved changes (true: go on), then ReturnToMenu. Returns
// when either question keeps the program running.
void QuitToMenu(const text::Sjis& testTitle, const std::function<bool()>& unsavedChangesQuestion);

}  // namespace morvane::suite
