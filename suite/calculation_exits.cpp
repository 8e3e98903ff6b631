/*
 * Closes a calculation on the window either way; both ends first make the calculate button work
 * again. The completed end calls CheckZKeyCancel before the final squares, so a Z key held then
 * throws instead of showing them.
 */
#include "suite/calculation_exits.hpp"

#include "suite/calculation_cancel.hpp"
#include "suite/status_panels.hpp"
#include "suite/texts.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::suite {

void ShowCalculationComplete(ui::Button& calculate, ui::Canvas& canvas) {
  calculate.setEnabled(true);
  CheckZKeyCancel();
  FinalIndicator(canvas);
  ui::pause(200);
  ShowCompleteText(canvas);
}

void ShowCalculationCancelled(ui::Button& calculate, ui::Canvas& canvas) {
  calculate.setEnabled(true);
  ResetStatusPanels(canvas);
  ui::Runtime::instance().setBusyPointer(false);
  ui::messageBox(text::toSjis(texts::calculationCancelled), text::toSjis(texts::cancelCaption));
}

}  // namespace morvane::suite
