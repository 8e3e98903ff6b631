/*
 * Shows a run-time error as a message box whose caption carries the error number, then lets the
 * menu return to its event wait.
 */
#include "menivo/error_handler.hpp"

#include <string>

#include "menivo/texts.hpp"
#include "ui/run_error.hpp"
#include "ui/services.hpp"

namespace morvane::menivo {

text::Sjis errorCaption(int number) {
  text::Sjis caption = text::toSjis(texts::errorCaption);
  caption += '(';
  // A blank stands where a minus sign would go, so 63 gives ( 63) and -1 gives (-1).
  if (number >= 0) caption += ' ';
  caption += std::to_string(number);
  caption += ')';
  return caption;
}

void showErrorMessage(int number) {
  // Only FileNotFound gets the missing-file text; every other number gets the general one.
  const char* message = number == ui::error::FileNotFound ? texts::fileMissingText : texts::generalErrorText;
  ui::messageBox(text::toSjis(message), errorCaption(number));
}

ui::AfterError MenuErrorHandler(int number) {
  showErrorMessage(number);
  return ui::AfterError::EventWait;
}

}  // namespace morvane::menivo
