// The calculate command and the calculation KEISAN: the refusals, the
// histograms, the six report sections with the progress between them, the
// Z-key test points and the common exit.

#include <vector>

#include "indiva/histograms.hpp"
#include "indiva/indiva.hpp"
#include "indiva/report_drawing.hpp"
#include "indiva/results_report.hpp"
#include "indiva/texts.hpp"
#include "suite/calculation_cancel.hpp"
#include "suite/calculation_exits.hpp"
#include "suite/calculation_guard.hpp"
#include "suite/status_panels.hpp"
#include "twosample/compaction.hpp"
#include "twosample/workbench_messages.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::indiva {

using namespace ui;
using suite::CheckZKeyCancel;
using suite::ProgressPhase;
using twosample::tell;

namespace {

// Each refusal ends the calculation with its message and sets calcAborted.
void refused(Indiva& program) {
  program.state().data.calcAborted = 1;
  program.state().lastCalculation = CalculationEnd::Refused;
}

bool refuseTooFewValues(Indiva& program) {
  const auto& data = program.state().data;
  if (data.countA >= 4 && data.countB >= 4) return false;
  tell(texts::cannotCalculateCaption, texts::cannotCalculate);
  refused(program);
  return true;
}

void refuseZeroVariance(Indiva& program) {
  Runtime::instance().setBusyPointer(false);
  tell(texts::zeroVarianceCaption, texts::zeroVariance);
  suite::ResetStatusPanels(program.canvas());
  refused(program);
}

void refuseEqualMeans(Indiva& program) {
  tell(texts::noDetailCaption, texts::noDetail);
  pause(20);
  program.form().setEnabled(true);
  program.form().bringToFront();
  program.form().button("BUTTON3").setEnabled(true);
  suite::ResetStatusPanels(program.canvas());
  Runtime::instance().setBusyPointer(false);
  refused(program);
}

// The timer that returns the panels to rest, the busy pointer, the running
// text and the first phase; the p-values of an earlier calculation go.
void startWorking(Indiva& program) {
  program.form().timer("TIMER1").setTimerEnabled(true);
  Runtime::instance().setBusyPointer(true);
  suite::ShowRunningText(program.canvas(), text::toSjis(texts::calculationRunning));
  ProgressPhase(program.canvas(), 4);
  auto& state = program.state();
  state.pTextF.clear();
  state.pTextStudent.clear();
  state.pTextWelch.clear();
  state.pTextWilcoxon.clear();
}

ResultsReport computeResults(const twosample::DataSet& data) {
  const std::vector<double> a = twosample::ReadValues(data.valuesA, data.countA);
  CheckZKeyCancel();
  const std::vector<double> b = twosample::ReadValues(data.valuesB, data.countB);
  CheckZKeyCancel();
  return ComputeResults(a, b);
}

void drawHistograms(Canvas& c, const ResultsReport& r) {
  CheckZKeyCancel();
  DrawHistogram(c, histogramFrameA, r.histogramA);
  DrawHistogram(c, histogramFrameB, r.histogramB);
  DrawHistogramLabels(c, r.histogramA.yTop, r.histogramB.yTop, r.rangeMin, r.rangeMax);
  CheckZKeyCancel();
  ProgressPhase(c, 9);
}

// Sections (1) to (6) with the phases and test points between them; each
// test's p-value is kept as text when its section is drawn.
void drawReport(Canvas& c, const ResultsReport& r, ProgramState& state) {
  CheckZKeyCancel();
  drawTitleAndFrames(c);
  ProgressPhase(c, 13);
  CheckZKeyCancel();
  drawStatistics(c, r);
  CheckZKeyCancel();
  ProgressPhase(c, 17);
  CheckZKeyCancel();
  drawNormalityHeadings(c);
  CheckZKeyCancel();
  drawNormalityRow(c, r.normalityA, 345);
  CheckZKeyCancel();
  drawNormalityRow(c, r.normalityB, 365);
  drawNormalityAdvice(c, r);
  ProgressPhase(c, 19);
  CheckZKeyCancel();
  drawAdviceBoxes(c);
  drawFTest(c, r);
  state.pTextF = pValueText(r.pF);
  ProgressPhase(c, 20);
  drawStudent(c, r);
  state.pTextStudent = pValueText(r.pStudent);
  ProgressPhase(c, 20);
  drawWelch(c, r);
  state.pTextWelch = pValueText(r.pWelch);
  CheckZKeyCancel();
  ProgressPhase(c, 20);
  drawRankSum(c, r);
  state.pTextWilcoxon = rankSumPText(r);
}

// The common exit after section (6), unless Z is held at the very end.
void complete(Indiva& program) {
  suite::ShowCalculationComplete(program.form().button("BUTTON3"), program.canvas());
  program.state().lastCalculation = CalculationEnd::Completed;
}

// The common exit of a Z-key cancel: the message and the empty template.
void cancelled(Indiva& program) {
  suite::ShowCalculationCancelled(program.form().button("BUTTON3"), program.canvas());
  program.SAKUZU();
  program.state().lastCalculation = CalculationEnd::Cancelled;
}

}  // namespace

void Indiva::BUTTON3_ON() {
  workbench_.FOC();
  auto& data = state_.data;
  data.calcAborted = 0;
  form_.setInputMethod(false);
  auto& list = form_.listBox("LIST1");
  if (list.count() == 0) {
    tell(texts::noDataCaption, twosample::texts::noData);
    data.calcAborted = 1;
    state_.lastCalculation = CalculationEnd::Refused;
    return;
  }
  SAKUZU();
  twosample::Compaction(list, data);
  KEISAN();
}

void Indiva::KEISAN() {
  Button& calculate = form_.button("BUTTON3");
  // Held input: nothing may change the data set or start a second
  // calculation while this one yields.
  calculate.setEnabled(false);
  state_.lastCalculation = CalculationEnd::Failed;
  BusyScope busy;
  suite::CalculationGuard guard(calculate);
  yield();
  yield();
  if (refuseTooFewValues(*this)) return;
  startWorking(*this);
  try {
    const ResultsReport r = computeResults(state_.data);
    if (r.refusal == Refusal::ZeroVariance) return refuseZeroVariance(*this);
    drawHistograms(canvas(), r);
    if (r.refusal == Refusal::EqualMeans) return refuseEqualMeans(*this);
    drawReport(canvas(), r, state_);
    complete(*this);
  } catch (const suite::CalculationCancelled&) {
    cancelled(*this);
  }
}

}  // namespace morvane::indiva
