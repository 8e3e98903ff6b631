/*
 * Runs each event procedure inside dispatch, which turns RunError, exhausted memory and other
 * exceptions into error numbers for the handler. When a yield is active, dispatch keeps the number
 * until the yield returns, and the yield then rethrows it in the procedure that yielded. end()
 * marks the program ended, asks Qt's loop to quit and throws ProgramEnded to unwind. An
 * application-wide filter tracks the Z key and, while input is held, swallows user input aimed at
 * the main window. BusyScope sets the hold for a scope and puts back the previous state.
 */
#include "ui/runtime.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <new>

#include "ui/run_error.hpp"

namespace morvane::ui {

// Keeps the Z key's state from the key events and, while a long operation
// holds the input, keeps clicks, typing and the close box away from the main
// window (dialogs that the operation itself opens still get theirs).
class InputFilter : public QObject {
 public:
  explicit InputFilter(Runtime& runtime) : runtime_(runtime) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat is ignored so the state follows only real presses and releases.
        if (key->key() == Qt::Key_Z && !key->isAutoRepeat()) runtime_.zDown_ = event->type() == QEvent::KeyPress;
        return holds(watched);
      }
      case QEvent::ApplicationDeactivate:
        // The release may reach another application, so Z would otherwise stay down.
        runtime_.zDown_ = false;
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ShortcutOverride:
        return holds(watched);
      case QEvent::Close:
        if (holds(watched)) {
          // Ignoring the event and returning true keeps the main window open.
          event->ignore();
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  bool holds(QObject* watched) const {
    if (!runtime_.holdInput_ || runtime_.mainWindow_ == nullptr) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // isAncestorOf stops at window boundaries, so dialogs, which are their own windows, still get
    // input.
    return widget != nullptr && (widget == runtime_.mainWindow_ || runtime_.mainWindow_->isAncestorOf(widget));
  }

  Runtime& runtime_;
};

Runtime& Runtime::instance() {
  static Runtime runtime;
  return runtime;
}

Runtime::Runtime() {
  auto* filter = new InputFilter(*this);
  // Parenting to qApp ties the filter's life to the application; qApp must already exist.
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

void Runtime::setErrorHandler(ErrorHandler handler) { handler_ = std::move(handler); }

void Runtime::setMainWindow(QWidget* window) { mainWindow_ = window; }

int Runtime::run(const std::function<void()>& startup, const std::function<void()>& first) {
  dispatch(startup);
  // If start-up ended the program, `first` is never queued.
  if (ended_) return 0;
  // A zero-delay timer runs `first` from inside exec's loop, not before it.
  QTimer::singleShot(0, qApp, [this, first] { dispatch(first); });
  if (!ended_) QApplication::exec();
  return 0;
}

void Runtime::dispatch(const std::function<void()>& procedure) {
  if (ended_) return;
  std::optional<int> error;
  try {
    procedure();
  } catch (const RunError& e) {
    error = e.number();
  } catch (const ProgramEnded&) {
    // Inside a yield, the end is noted so that the yield rethrows it and unwinds the yielding
    // procedure too.
    if (yieldDepth_ > 0) pendingEnd_ = true;
    return;
  } catch (const std::bad_alloc&) {
    error = error::MemoryExhausted;
  } catch (const std::exception&) {
    // An internal failure with no number of its own: the handler's last row.
    error = 51;
  }
  if (!error) return;
  // Only one error is kept: a second one in the same yield replaces the first.
  if (yieldDepth_ > 0) {
    pendingError_ = error;
    return;
  }
  handle(*error);
}

void Runtime::handle(int number) {
  // Without a handler, every error ends the program.
  const AfterError after = handler_ ? handler_(number) : AfterError::End;
  if (after == AfterError::End) {
    try {
      // end() always throws ProgramEnded, which is caught here because handle runs outside any
      // procedure's try block.
      end();
    } catch (const ProgramEnded&) {
    }
  }
}

void Runtime::yield() {
  if (ended_) throw ProgramEnded{};
  ++yieldDepth_;
  QApplication::processEvents(QEventLoop::AllEvents);
  --yieldDepth_;
  // ended_ also covers an end() reached from outside dispatch during the events just processed.
  if (pendingEnd_ || ended_) {
    pendingEnd_ = false;
    throw ProgramEnded{};
  }
  if (pendingError_) {
    const int number = *pendingError_;
    pendingError_.reset();
    throw RunError(number);
  }
}

void Runtime::pause(int milliseconds) {
  // A pause blocks the window as a sleep would: what was drawn is shown (and
  // only that is repainted), but events wait until the procedure goes on.
  if (mainWindow_ != nullptr && mainWindow_->isVisible()) {
    QEvent showDrawn(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(mainWindow_, &showDrawn);
  }
  // Tests turn pauses off, so only the repaint happens.
  if (pausesEnabled_ && milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Runtime::end() {
  ended_ = true;
  setBusyPointer(false);
  QCoreApplication::exit(0);
  throw ProgramEnded{};
}

void Runtime::setBusyPointer(bool busy) {
  // The wait cursor is pushed once however often busy is set, yet clearing pops every override
  // level, including those pushed elsewhere.
  if (busy && !busyPointer_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!busy) {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  }
  busyPointer_ = busy;
}

void Runtime::reset() {
  ended_ = false;
  pendingEnd_ = false;
  pendingError_.reset();
  yieldDepth_ = 0;
  holdInput_ = false;
  zDown_ = false;
  setBusyPointer(false);
  mainWindow_ = nullptr;
  handler_ = nullptr;
}

// Nested scopes see the outer hold: inner true, outer true.
BusyScope::BusyScope() : previousHold_(Runtime::instance().holdingInput()) { Runtime::instance().setHoldInput(true); }

BusyScope::~BusyScope() {
  Runtime::instance().setHoldInput(previousHold_);
  // Only the outermost scope clears the pointer, so an inner scope's exit leaves the busy state in
  // place.
  if (!previousHold_) Runtime::instance().setBusyPointer(false);
}

}  // namespace morvane::ui
