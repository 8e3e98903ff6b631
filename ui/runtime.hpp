#pragma once
// The event loop of a program and the way run-time errors travel through it.
//
// Every event procedure runs through dispatch(): a RunError ends the
// procedure at the failing statement and goes to the program's error handler,
// which shows its message and says whether the program goes back to its event
// wait or ends. When a procedure was dispatched from inside a yield, the error
// is carried out of that yield so that the yielding procedure is abandoned
// too. No exception ever crosses Qt's event loop.

#include <functional>
#include <optional>

class QApplication;
class QWidget;

namespace morvane::ui {

enum class AfterError { EventWait, End };
using ErrorHandler = std::function<AfterError(int number)>;

class Runtime {
 public:
  // The one runtime of the process; it expects a QApplication to exist.
  static Runtime& instance();

  void setErrorHandler(ErrorHandler handler);
  // The main window: owner of message boxes, target of held-back input.
  void setMainWindow(QWidget* window);
  QWidget* mainWindow() const { return mainWindow_; }

  // Runs the start-up code through dispatch(), then `first` (the main
  // window's START) as the first event, then waits for events until end().
  // Returns the exit code.
  int run(const std::function<void()>& startup, const std::function<void()>& first);

  // Runs one event procedure with the error rules above.
  void dispatch(const std::function<void()>& procedure);

  // Lets waiting events run (repaint, timers, the Z key). While a long
  // operation holds the busy state, user input to the main window is held
  // back, so nothing can change the data set under it or start a second
  // operation. Rethrows an error raised by a procedure that it dispatched.
  void yield();
  // Waits the given time while letting events run as yield() does.
  void pause(int milliseconds);

  // Ends the program: the running procedure stops here, no further event is
  // dispatched and the event loop returns.
  [[noreturn]] void end();
  bool ended() const { return ended_; }

  // The busy (hourglass) pointer on the main window and the holding back of
  // user input that goes with a long operation.
  void setBusyPointer(bool busy);
  bool busyPointer() const { return busyPointer_; }
  void setHoldInput(bool hold) { holdInput_ = hold; }
  bool holdingInput() const { return holdInput_; }

  // Key state kept from the key events that reach the application.
  bool zKeyDown() const { return zDown_; }

  // For tests: forget an ended program so the next test can run, and let
  // pauses pass at once.
  void reset();
  void setPausesEnabled(bool enabled) { pausesEnabled_ = enabled; }

 private:
  Runtime();
  void handle(int number);
  friend class InputFilter;

  ErrorHandler handler_;
  QWidget* mainWindow_ = nullptr;
  int yieldDepth_ = 0;
  std::optional<int> pendingError_;
  bool pendingEnd_ = false;
  bool ended_ = false;
  bool busyPointer_ = false;
  bool holdInput_ = false;
  bool zDown_ = false;
  bool pausesEnabled_ = true;
};

// Thrown by end() to unwind the running procedure; caught by dispatch().
struct ProgramEnded {};

// Holds the busy state for the life of a long operation and restores the
// default pointer on every way out, errors included.
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool previousHold_;
};

// Shorthands for the procedures.
inline void yield() { Runtime::instance().yield(); }
inline void pause(int milliseconds) { Runtime::instance().pause(milliseconds); }

}  // namespace morvane::ui
