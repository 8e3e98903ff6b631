#pragma once
// Numbered run-time errors. A failing statement throws RunError; the program's
// error handler, reached through the event dispatch, decides whether the
// program goes back to its event wait or ends.

#include <exception>
#include <string>

namespace morvane::ui {

namespace error {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int DivisionByZero = 11;
inline constexpr int SystemFailure = 27;
inline constexpr int BadFileContent = 54;
inline constexpr int DiskFull = 61;
inline constexpr int FileNotFound = 63;
inline constexpr int FileExists = 64;
inline constexpr int FileAccess = 75;
inline constexpr int PrinterError = 482;
inline constexpr int MemoryExhausted = 1010;
}  // namespace error

class RunError : public std::exception {
 public:
  explicit RunError(int number);
  int number() const noexcept { return number_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int number_;
  std::string what_;
};

[[noreturn]] void raiseError(int number);

// The error number of an operating-system failure (errno): a missing file or
// folder 63, an existing one 64, no access 75, anything else 27.
int errorFromErrno(int errnoValue);

}  // namespace morvane::ui
