/*
 * Turns a held Z key into a CalculationCancelled exception, after setting the pointer back to the
 * arrow.
 */
#include "suite/calculation_cancel.hpp"

#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::suite {

void CheckZKeyCancel() {
  if (ui::zKeyCancel()) {
    ui::Runtime::instance().setBusyPointer(false);
    throw CalculationCancelled{};
  }
}

}  // namespace morvane::suite
