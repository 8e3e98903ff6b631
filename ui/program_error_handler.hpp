#pragma once
// The test programs' handler of run-time errors: one message box by the
// error's number, then back to the event wait (overflow, unreadable file
// content) or the end of the program (everything else).

#include <functional>

#include "ui/runtime.hpp"

namespace morvane::ui {

class Form;

AfterError ProgramErrorHandler(int number);

// Runs a test program with this handler: its start-up, then its window's
// first event MAINFORM_START, then the event wait.
int RunProgram(Form& form, const std::function<void()>& startup);

// Marks a user command that works on files (save, open, export, print,
// paste). A file error raised inside it shows the same message but returns
// to the event wait: a failed file operation must not end the program and
// lose the data set in memory. Memory exhaustion still ends the program.
class FileCommandScope {
 public:
  FileCommandScope();
  ~FileCommandScope();
  FileCommandScope(const FileCommandScope&) = delete;
  FileCommandScope& operator=(const FileCommandScope&) = delete;
  // True inside such a command, or when the last error left one.
  static bool active();

 private:
  int exceptions_;
};

}  // namespace morvane::ui
