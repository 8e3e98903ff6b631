#pragma once
// A procedure that shows its progress in the status panels leaves them at
// rest on every way out, an error included, not showing it as still running.

#include "suite/status_panels.hpp"

namespace morvane::quadrix {

class StatusPanelsAtRest {
 public:
  explicit StatusPanelsAtRest(ui::Canvas& canvas) : canvas_(canvas) {}
  ~StatusPanelsAtRest() {
    if (running_) suite::ResetStatusPanels(canvas_);
  }
  StatusPanelsAtRest(const StatusPanelsAtRest&) = delete;
  StatusPanelsAtRest& operator=(const StatusPanelsAtRest&) = delete;
  // While running, the end of the scope resets the panels.
  void running(bool on) { running_ = on; }

 private:
  ui::Canvas& canvas_;
  bool running_ = false;
};

}  // namespace morvane::quadrix
