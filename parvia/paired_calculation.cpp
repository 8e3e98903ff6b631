// The calculation of the m pairs that the data set holds (valuesA, valuesB,
// countA = countB = m). The whole report is computed first, then drawn part
// by part with the progress phases and Z-key test points between the parts;
// the long passes of the statistics read the Z key themselves.
//
// Every way out (a refusal, the t = 0 stop, a cancel, a run-time error)
// makes the calculate button work again and restores the pointer.

#include "parvia/paired_calculation.hpp"

#include <vector>

#include "parvia/paired_report.hpp"
#include "parvia/parvia.hpp"
#include "parvia/report_drawing.hpp"
#include "parvia/report_format.hpp"
#include "parvia/texts.hpp"
#include "suite/calculation_cancel.hpp"
#include "suite/calculation_exits.hpp"
#include "suite/calculation_guard.hpp"
#include "suite/status_panels.hpp"
#include "twosample/workbench_messages.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::parvia {

using namespace ui;
using suite::CheckZKeyCancel;
using suite::ProgressPhase;
using twosample::tell;

namespace {

void refused(ProgramState& state) {
  state.data.calcAborted = 1;
  state.lastCalculation = CalculationEnd::Refused;
}

bool refuseTooFewPairs(Parvia& program) {
  const auto& data = program.state().data;
  if (data.countA >= 4 && data.countB >= 4) return false;
  tell(texts::cannotCalculateCaption, texts::cannotCalculate);
  refused(program.state());
  return true;
}

void refuseZeroVariance(Parvia& program) {
  Runtime::instance().setBusyPointer(false);
  tell(texts::cannotCalculateCaption, texts::cannotCalculate);
  suite::ResetStatusPanels(program.canvas());
  refused(program.state());
}

// The timer that returns the panels to rest, the busy pointer, the running
// text and the first phase; the p-values of an earlier calculation go.
void startWorking(Parvia& program) {
  program.form().timer("TIMER1").setTimerEnabled(true);
  Runtime::instance().setBusyPointer(true);
  suite::ShowRunningText(program.canvas(), sj(texts::calculationRunning));
  ProgressPhase(program.canvas(), 4);
  program.state().pTextPairedT.clear();
  program.state().pTextSignedRank.clear();
}

PairedReport computeReport(const twosample::DataSet& data) {
  const std::vector<double> a = twosample::ReadValues(data.valuesA, data.countA);
  CheckZKeyCancel();
  const std::vector<double> b = twosample::ReadValues(data.valuesB, data.countB);
  CheckZKeyCancel();
  PairedReport r = ComputePairedReport(a, b, [] { return zKeyCancel(); });
  if (r.stop == PairedStop::Cancelled) {
    Runtime::instance().setBusyPointer(false);
    throw suite::CalculationCancelled{};
  }
  return r;
}

// The histograms and sections (1) to (3)'s statistic.
void drawUpToTheTStatistic(Canvas& c, const PairedReport& r) {
  CheckZKeyCancel();
  drawGroupHistograms(c, r);
  ProgressPhase(c, 9);
  CheckZKeyCancel();
  drawDifferenceHistogram(c, r);
  CheckZKeyCancel();
  ProgressPhase(c, 17);
  drawStatistics(c, r);
  ProgressPhase(c, 19);
  CheckZKeyCancel();
  drawNormality(c, r);
  ProgressPhase(c, 20);
  drawPairedTStatistic(c, r);
}

// The t statistic is 0: no p-value, no verdicts; the sections drawn stay.
// The data set is not touched (its changes still want saving).
void stopAtZeroT(Parvia& program) {
  tell(texts::noDetailCaption, texts::noDetail);
  pause(20);
  program.form().setEnabled(true);
  program.form().bringToFront();
  program.form().button("BUTTON3").setEnabled(true);
  suite::ResetStatusPanels(program.canvas());
  Runtime::instance().setBusyPointer(false);
  program.state().lastCalculation = CalculationEnd::StoppedAtZeroT;
}

// Section (3)'s verdict and section (4), each p-value kept as drawn.
void drawVerdicts(Canvas& c, const PairedReport& r, ProgramState& state) {
  state.pTextPairedT = pValueText(r.pairedT.p);
  drawPairedTVerdict(c, r, state.pTextPairedT);
  ProgressPhase(c, 20);
  pause(500);
  CheckZKeyCancel();
  ProgressPhase(c, 20);
  state.pTextSignedRank = signedRankPText(r);
  drawSignedRank(c, r, state.pTextSignedRank);
}

void complete(Parvia& program) {
  suite::ShowCalculationComplete(program.form().button("BUTTON3"), program.canvas());
  program.state().lastCalculation = CalculationEnd::Completed;
}

// A Z-key cancel: the message and the empty template in place of the
// partial report.
void cancelled(Parvia& program) {
  suite::ShowCalculationCancelled(program.form().button("BUTTON3"), program.canvas());
  program.SAKUZU();
  program.state().lastCalculation = CalculationEnd::Cancelled;
}

}  // namespace

void CalculatePairs(Parvia& program) {
  Button& calculate = program.form().button("BUTTON3");
  // Held input: nothing may change the data set or start a second
  // calculation while this one yields.
  calculate.setEnabled(false);
  program.state().lastCalculation = CalculationEnd::Failed;
  BusyScope busy;
  suite::CalculationGuard guard(calculate);
  yield();
  yield();
  if (refuseTooFewPairs(program)) return;
  startWorking(program);
  try {
    const PairedReport r = computeReport(program.state().data);
    if (r.stop == PairedStop::ZeroVariance || r.stop == PairedStop::TooFewPairs) return refuseZeroVariance(program);
    drawUpToTheTStatistic(program.canvas(), r);
    if (r.stop == PairedStop::ZeroT) return stopAtZeroT(program);
    drawVerdicts(program.canvas(), r, program.state());
    complete(program);
  } catch (const suite::CalculationCancelled&) {
    cancelled(program);
  }
}

}  // namespace morvane::parvia
