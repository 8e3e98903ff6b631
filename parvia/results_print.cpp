// The results print: a fresh calculation on the window, then the results
// page worked out again from the same data, with the p-values the
// calculation kept.

#include "parvia/parvia.hpp"
#include "parvia/results_page.hpp"
#include "suite/texts.hpp"
#include "ui/print_job.hpp"
#include "ui/print_texts.hpp"
#include "ui/program_error_handler.hpp"

namespace morvane::parvia {

namespace {

// A completed calculation is printed, and one stopped at t = 0 (its page
// shows every section, the p-values it did not reach left empty); a refused,
// cancelled or failed one prints nothing.
bool printable(const ProgramState& state) {
  return state.data.calcAborted != 1 && (state.lastCalculation == CalculationEnd::Completed ||
                                         state.lastCalculation == CalculationEnd::StoppedAtZeroT);
}

}  // namespace

void Parvia::BUTTON13_ON() {
  // A printer failure returns to the event wait with the data set kept.
  ui::FileCommandScope fileCommand;
  workbench_.FOC();
  BUTTON3_ON();
  if (!printable(state_)) return;
  form_.setInputMethod(false);

  ui::runPrintJob(ui::texts::printJobName, ui::a4Portrait, [this](ui::PrintDevice& printer) {
    const auto& data = state_.data;
    ResultsPage page;
    page.report = ComputePairedReport(twosample::ReadValues(data.valuesA, data.countA),
                                      twosample::ReadValues(data.valuesB, data.countB));
    page.pTextPairedT = state_.pTextPairedT;
    page.pTextSignedRank = state_.pTextSignedRank;
    page.title = form_.textBox("EDIT10").text();
    page.descriptionA = form_.textBox("EDIT8").text();
    page.descriptionB = form_.textBox("EDIT9").text();
    page.baseName = data.baseName;
    DrawResultsPage(printer, page);
  });
}

}  // namespace morvane::parvia
