/*
 * Decides what follows a run-time error by its number and whether it came from a file command.
 * FileCommandScope counts nested commands in fileCommandDepth and, when left by an exception, sets
 * errorLeftFileCommand. ProgramErrorHandler reads both through active() and clears the mark.
 * RunProgram installs the handler before the start-up and the MAINFORM_START event run.
 */
#include "ui/program_error_handler.hpp"

#include <exception>

#include "ui/error_texts.hpp"
#include "ui/form.hpp"
#include "ui/run_error.hpp"
#include "ui/services.hpp"

namespace morvane::ui {

namespace {
int fileCommandDepth = 0;

bool isFileError(int number) {
  // The numbers that, inside or just out of a FileCommandScope, send the program back to the event
  // wait instead of ending it.
  return number == error::SystemFailure || number == error::FileNotFound || number == error::FileExists ||
         number == error::FileAccess || number == 52 || number == 53 || number == 55 || number == 57 || number == 61 ||
         number == 68 || number == 70 || number == 71 || number == 76 || number == error::PrinterError;
}
}  // namespace

// The handler runs after the error has unwound the command, so the command
// leaves word that an error passed through it.
static bool errorLeftFileCommand = false;

// Stores how many exceptions were already in flight, so a scope made during unwinding compares
// against its own start. Entering a command also drops a mark left by an earlier error.
FileCommandScope::FileCommandScope() : exceptions_(std::uncaught_exceptions()) {
  ++fileCommandDepth;
  errorLeftFileCommand = false;
}
FileCommandScope::~FileCommandScope() {
  --fileCommandDepth;
  // More exceptions in flight than at construction means this scope is being left by one.
  if (std::uncaught_exceptions() > exceptions_) errorLeftFileCommand = true;
}
bool FileCommandScope::active() { return fileCommandDepth > 0 || errorLeftFileCommand; }

AfterError ProgramErrorHandler(int number) {
  auto& runtime = Runtime::instance();
  switch (number) {
    // These two cases return before the file check, so they go back to the event wait wherever
    // they are raised.
    case error::Overflow:
      runtime.setBusyPointer(false);
      messageBox(text::toSjis(texts::overflow), text::toSjis(texts::badDataCaption));
      return AfterError::EventWait;
    case error::BadFileContent:
      runtime.setBusyPointer(false);
      messageBox(text::toSjis(texts::badFileContent), text::toSjis(texts::badDataCaption));
      return AfterError::EventWait;
    case error::MemoryExhausted:
      messageBox(text::toSjis(texts::memoryExhausted), text::toSjis(texts::memoryCaption));
      break;
    case error::SystemFailure:
      messageBox(text::toSjis(texts::systemFailure), text::toSjis(texts::systemErrorCaption));
      break;
    default:
      messageBox(text::toSjis(texts::generalErrorText), text::toSjis(texts::errorCaption));
      break;
  }
  // E.g. FileNotFound raised during a save: the scope's destructor set the mark while unwinding,
  // so active() is true with depth back at 0, and the handler returns to the event wait.
  // MemoryExhausted there is no file error, so the program ends.
  const bool fromFileCommand = FileCommandScope::active();
  // Cleared so the mark cannot apply to a later error raised outside any command.
  errorLeftFileCommand = false;
  if (fromFileCommand && isFileError(number)) {
    runtime.setBusyPointer(false);
    return AfterError::EventWait;
  }
  runtime.pause(100);
  return AfterError::End;
}

int RunProgram(Form& form, const std::function<void()>& startup) {
  auto& runtime = Runtime::instance();
  runtime.setErrorHandler(ProgramErrorHandler);
  return runtime.run(startup, [&form] { form.fire("MAINFORM_START"); });
}

}  // namespace morvane::ui
