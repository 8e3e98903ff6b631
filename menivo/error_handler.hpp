#pragma once
// MenuErrorHandler: every run-time error of the menu ends in one message box;
// the menu then goes back to its event wait (it never ends on an error).

#include "ui/runtime.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::menivo {

ui::AfterError MenuErrorHandler(int number);

// The message alone, for the start-up, which goes on after most errors.
void showErrorMessage(int number);

// "エラー( 63)": the number with a leading blank, or its minus sign.
text::Sjis errorCaption(int number);

}  // namespace morvane::menivo
