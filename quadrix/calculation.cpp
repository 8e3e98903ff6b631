// The calculate command and the calculation: the refusals, the totals and
// ratios, the test chosen by the smallest count, the report with the
// progress between its steps, the Z-key cancel and the common exit.

#include "quadrix/count_rules.hpp"
#include "quadrix/layout.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/report_drawing.hpp"
#include "quadrix/status_panels_at_rest.hpp"
#include "quadrix/texts.hpp"
#include "stats/fisher_exact_2x2.hpp"
#include "stats/small_cell_rule.hpp"
#include "stats/yates_chi_square.hpp"
#include "suite/calculation_cancel.hpp"
#include "suite/calculation_guard.hpp"
#include "suite/status_panels.hpp"
#include "suite/texts.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"
#include "ui/text/number_format.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

using suite::CheckZKeyCancel;
using suite::ProgressPhase;

Sjis total(double value) { return text::trim(text::formatPicture(value, "###############")); }
Sjis ratio(double value) { return text::trim(text::formatPicture(value, "############.###")); }

}  // namespace

void Quadrix::BUTTON3_ON() {
  FOC();
  state_.calcAborted = 0;
  KEISAN();
}

void Quadrix::KEISAN() {
  Canvas& c = canvas();
  Button& calculate = form_.button("BUTTON3");
  state_.lastCalculation = CalculationEnd::Failed;
  // Held input: nothing may change the table or start a second calculation
  // while this one yields.
  BusyScope busy;
  suite::CalculationGuard guard(calculate);
  StatusPanelsAtRest exit(c);
  yield();
  calculate.setEnabled(false);
  yield();
  for (const char* box : countBoxes) form_.textBox(box).deselect();
  form_.textBox("EDIT32").deselect();

  if (!acceptsCounts()) {
    refuse();
    return;
  }
  const stats::Table2x2 t = tableFromBoxes();
  if (t.a + t.b + t.c + t.d == 0) {
    messageBox(text::toSjis(suite::texts::noData), text::toSjis(suite::texts::noDataCaption));
    refuse();
    return;
  }
  for (const char* box : countBoxes) {
    if (text::trim(form_.textBox(box).text()).empty()) {
      messageBox(text::toSjis(texts::missingCell), text::toSjis(texts::badDataCapsCaption));
      refuse();
      return;
    }
  }

  Runtime::instance().setBusyPointer(true);
  form_.timer("TIMER1").setTimerEnabled(true);
  SAKUZU();
  fillTotals(t);
  exit.running(true);
  suite::ShowRunningText(c, text::toSjis(texts::calculationRunning));
  try {
    ProgressPhase(c, 4);
    state_.pTextChiSquare.clear();
    if (stats::SmallCellRule(t).test == stats::TableTest::FisherExact) {
      ProgressPhase(c, 9);
      const stats::FisherResult fisher = stats::FisherExact2x2(t, [] { return zKeyCancel(); });
      if (fisher.cancelled) throw suite::CalculationCancelled{};
      CheckZKeyCancel();
      ProgressPhase(c, 18);
      drawFisherBlock(c, fisher.probability, fisher.label);
      CheckZKeyCancel();
      ProgressPhase(c, 22);
      drawVerdictSentences(c, fisher.label);
    } else {
      CheckZKeyCancel();
      const stats::YatesChiSquareResult chi = stats::YatesChiSquare(t);
      CheckZKeyCancel();
      ProgressPhase(c, 16);
      drawChiSquareBlock(c, chi.statistic, chi.label);
      drawChiSquarePLine(c, chi.p);
      state_.pTextChiSquare = pValueText(chi.p);
      drawVerdictSentences(c, chi.label);
    }
    CheckZKeyCancel();
    ProgressPhase(c, 24);
    calculate.setEnabled(true);
    c.setFontSize(16);
    // Z held at the very end still cancels: the result is discarded.
    CheckZKeyCancel();
    suite::FinalIndicator(c);
    suite::ShowCompleteText(c);
    exit.running(false);
    state_.lastCalculation = CalculationEnd::Completed;
  } catch (const suite::CalculationCancelled&) {
    exit.running(false);
    calculate.setEnabled(true);
    c.setFontSize(16);
    Runtime::instance().setBusyPointer(false);
    messageBox(text::toSjis(texts::calculationCancelled), text::toSjis(texts::cancelCaption));
    SAKUZU();
    ResetTestResult();
    state_.lastCalculation = CalculationEnd::Cancelled;
  }
}

// Every count is checked by the keyboard's rules, whichever way it came
// into its box: a count the keyboard would refuse is refused here too.
bool Quadrix::acceptsCounts() {
  for (const char* box : countBoxes) {
    const CountCheck check = checkCount(form_.textBox(box).text());
    if (check == CountCheck::Accepted) continue;
    messageBox(text::toSjis(check == CountCheck::NotPositiveInteger ? texts::notPositiveInteger : texts::outOfRange),
               text::toSjis(texts::badDataCaption));
    form_.control(box).setFocus();
    return false;
  }
  return true;
}

// A result or totals on the window belong to an earlier table: they go, and
// the panels show no calculation.
void Quadrix::refuse() {
  KEISAN_KESU();
  KEKKA_KESU();
  suite::ResetStatusPanels(canvas());
  state_.calcAborted = 1;
  state_.lastCalculation = CalculationEnd::Refused;
}

void Quadrix::fillTotals(const stats::Table2x2& t) {
  auto set = [this](const char* box, const Sjis& value) { form_.textBox(box).setText(value); };
  const double r1 = t.a + t.b, r2 = t.c + t.d;
  set("EDIT16", total(t.a + t.c));
  set("EDIT19", total(r1));
  set("EDIT29", r1 > 0 ? ratio(t.a / r1 * 100) : Sjis());
  set("EDIT17", total(t.b + t.d));
  set("EDIT20", total(r2));
  set("EDIT30", r2 > 0 ? ratio(t.c / r2 * 100) : Sjis());
  set("EDIT21",
      total(text::readNumber(form_.textBox("EDIT19").text()) + text::readNumber(form_.textBox("EDIT20").text())));
  const double c1 = text::readNumber(form_.textBox("EDIT16").text());
  const double c2 = text::readNumber(form_.textBox("EDIT17").text());
  set("EDIT31", c1 + c2 > 0 ? ratio(c1 / (c1 + c2) * 100) : Sjis());
}

void Quadrix::ResetTestResult() {
  KEISAN_KESU();
  canvas().setFont({face::mincho, 16});
  ResultHeadings();
}

}  // namespace morvane::quadrix
