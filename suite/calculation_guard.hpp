#pragma once
// What a calculation of any test program restores on every way out, a
// refusal, a cancel and a run-time error included: its calculate button works
// again and the mouse pointer is the arrow.

#include "ui/controls.hpp"
#include "ui/runtime.hpp"

namespace morvane::suite {

class CalculationGuard {
 public:
  explicit CalculationGuard(ui::Button& button) : button_(button) {}
  ~CalculationGuard() {
    button_.setEnabled(true);
    ui::Runtime::instance().setBusyPointer(false);
  }
  CalculationGuard(const CalculationGuard&) = delete;
  CalculationGuard& operator=(const CalculationGuard&) = delete;

 private:
  ui::Button& button_;
};

}  // namespace morvane::suite
