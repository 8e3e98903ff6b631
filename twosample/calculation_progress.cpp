#include "twosample/calculation_progress.hpp"

#include <algorithm>

#include "suite/status_panels.hpp"
#include "ui/runtime.hpp"

namespace morvane::twosample {

void CheckZKeyCancel() {
  if (ui::zKeyCancel()) {
    ui::Runtime::instance().setBusyPointer(false);
    throw CalculationCancelled{};
  }
}

// The phase is paced by its yields, not by the work done, so that waiting
// events run and the squares grow at the same pace for every data set.
void ProgressPhase(ui::Canvas& canvas, int limit) {
  for (int i = 1; i <= 100; ++i) {
    ui::yield();
    suite::DrawIndicatorSquare(canvas, std::min((i + 4) / 5, limit));
  }
}

}  // namespace morvane::twosample
