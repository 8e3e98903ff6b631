// The calculate command and the calculation: refusals, histograms, the six
// report sections with the progress between them, the Z-key cancel and the
// common exit.

#include <vector>

#include "indiva/histograms.hpp"
#include "indiva/indiva.hpp"
#include "indiva/report_drawing.hpp"
#include "twosample/compaction.hpp"
#include "suite/status_panels.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::indiva {

using namespace ui;

namespace {

constexpr const char* runningText = " 計算中です( [Ｚ]･keyでキャンセル )。";

// Thrown by a Z-key check to leave the report for the cancel path.
struct Cancelled {};

// On every way out of the calculation, a run-time error included, the
// calculate button works again and the pointer is the arrow.
class CalculationGuard {
 public:
  explicit CalculationGuard(Button& button) : button_(button) {}
  ~CalculationGuard() {
    button_.setEnabled(true);
    Runtime::instance().setBusyPointer(false);
  }
  CalculationGuard(const CalculationGuard&) = delete;
  CalculationGuard& operator=(const CalculationGuard&) = delete;

 private:
  Button& button_;
};

void check() {
  if (zKeyCancel()) {
    Runtime::instance().setBusyPointer(false);
    throw Cancelled{};
  }
}

// 100 yields, each followed by square min(ceil(i / 5), limit).
void ProgressPhase(Canvas& canvas, int limit) {
  for (int i = 1; i <= 100; ++i) {
    yield();
    twosample::DrawIndicatorSquare(canvas, std::min((i + 4) / 5, limit));
  }
}

}  // namespace

void Indiva::BUTTON3_ON() {
  workbench_.FOC();
  auto& data = state_.data;
  data.calcAborted = 0;
  form_.setInputMethod(false);
  auto& list = form_.listBox("LIST1");
  if (list.count() == 0) {
    messageBox(text::toSjis(twosample::texts::noData), "NO DATA");
    data.calcAborted = 1;
    state_.lastCalculation = CalculationEnd::Refused;
    return;
  }
  SAKUZU();
  twosample::Compaction(list, data);
  KEISAN();
}

void Indiva::KEISAN() {
  auto& data = state_.data;
  Canvas& c = canvas();
  Button& calculate = form_.button("BUTTON3");
  // Held input: nothing may change the data set or start a second
  // calculation while this one yields.
  calculate.setEnabled(false);
  state_.lastCalculation = CalculationEnd::Failed;
  BusyScope busy;
  CalculationGuard guard(calculate);
  yield();
  yield();

  if (data.countA < 4 || data.countB < 4) {
    messageBox("このデータでは計算できません。        \r\n\r\n検定に不適切な標本です。 \r\nまたは、標本数が少なすぎます。"_sj,
               "BAD DATA");
    data.calcAborted = 1;
    state_.lastCalculation = CalculationEnd::Refused;
    return;
  }
  form_.timer("TIMER1").setTimerEnabled(true);
  Runtime::instance().setBusyPointer(true);

  try {
    twosample::ShowRunningText(c, text::toSjis(runningText));
    ProgressPhase(c, 4);
    state_.pTextF.clear();
    state_.pTextStudent.clear();
    state_.pTextWelch.clear();
    state_.pTextWilcoxon.clear();

    const std::vector<double> a = twosample::ReadValues(data.valuesA, data.countA);
    check();
    const std::vector<double> b = twosample::ReadValues(data.valuesB, data.countB);
    check();
    const stats::ResultsReport r = stats::ComputeResults(a, b);

    if (r.refusal == stats::Refusal::ZeroVariance) {
      Runtime::instance().setBusyPointer(false);
      messageBox("この標本では検定できません。  "_sj, "BAD DATA!");
      twosample::ResetStatusPanels(c);
      data.calcAborted = 1;
      state_.lastCalculation = CalculationEnd::Refused;
      return;
    }
    check();
    DrawHistogram(c, histogramFrameA, r.histogramA);
    DrawHistogram(c, histogramFrameB, r.histogramB);
    DrawHistogramLabels(c, r.histogramA.yTop, r.histogramB.yTop, r.rangeMin, r.rangeMax);
    check();
    ProgressPhase(c, 9);

    if (r.refusal == stats::Refusal::EqualMeans) {
      messageBox("これらの標本では、詳細な計算はできません !  　　　  "_sj, "BAD DATA !");
      pause(20);
      form_.setEnabled(true);
      form_.bringToFront();
      calculate.setEnabled(true);
      twosample::ResetStatusPanels(c);
      Runtime::instance().setBusyPointer(false);
      data.calcAborted = 1;
      state_.lastCalculation = CalculationEnd::Refused;
      return;
    }
    check();

    drawTitleAndFrames(c);
    ProgressPhase(c, 13);
    check();
    drawStatistics(c, r);
    check();
    ProgressPhase(c, 17);
    check();
    drawNormalityHeadings(c);
    check();
    drawNormalityRow(c, r.normalityA, 345);
    check();
    drawNormalityRow(c, r.normalityB, 365);
    drawNormalityAdvice(c, r);
    ProgressPhase(c, 19);
    check();
    drawAdviceBoxes(c);
    drawFTest(c, r);
    state_.pTextF = pValueText(r.pF);
    ProgressPhase(c, 20);
    drawStudent(c, r);
    state_.pTextStudent = pValueText(r.pStudent);
    ProgressPhase(c, 20);
    drawWelch(c, r);
    state_.pTextWelch = pValueText(r.pWelch);
    check();
    ProgressPhase(c, 20);
    drawRankSum(c, r);
    state_.pTextWilcoxon = rankSumPText(r);

    // Completion, unless Z is held at the very end.
    calculate.setEnabled(true);
    check();
    twosample::FinalIndicator(c);
    pause(200);
    twosample::ShowCompleteText(c);
    state_.lastCalculation = CalculationEnd::Completed;
  } catch (const Cancelled&) {
    calculate.setEnabled(true);
    twosample::ResetStatusPanels(c);
    Runtime::instance().setBusyPointer(false);
    messageBox("計算がキャンセルされました。     \r\n    "_sj, "キャンセル"_sj);
    SAKUZU();
    state_.lastCalculation = CalculationEnd::Cancelled;
  }
}

}  // namespace morvane::indiva
