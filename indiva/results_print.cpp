// The results print: a fresh calculation on the window, then the results
// page worked out again from the same data, with the p-values the
// calculation kept.

#include <vector>

#include "indiva/indiva.hpp"
#include "indiva/results_page.hpp"
#include "suite/texts.hpp"
#include "ui/print_job.hpp"
#include "ui/print_texts.hpp"
#include "ui/program_error_handler.hpp"

namespace morvane::indiva {

void Indiva::BUTTON13_ON() {
  // A printer failure returns to the event wait with the data set kept.
  ui::FileCommandScope fileCommand;
  workbench_.FOC();
  BUTTON3_ON();
  // Only a completed calculation is printed: a refused, cancelled or failed
  // one would leave the page with results the window does not show.
  if (state_.data.calcAborted == 1 || state_.lastCalculation != CalculationEnd::Completed) return;
  form_.setInputMethod(false);

  ui::runPrintJob(ui::texts::printJobName, ui::a4Portrait, [this](ui::PrintDevice& printer) {
    const auto& data = state_.data;
    ResultsPage page;
    page.report = ComputeResults(twosample::ReadValues(data.valuesA, data.countA),
                                 twosample::ReadValues(data.valuesB, data.countB));
    page.pTextF = state_.pTextF;
    page.pTextStudent = state_.pTextStudent;
    page.pTextWelch = state_.pTextWelch;
    page.pTextWilcoxon = state_.pTextWilcoxon;
    page.title = form_.textBox("EDIT10").text();
    page.descriptionA = form_.textBox("EDIT8").text();
    page.descriptionB = form_.textBox("EDIT9").text();
    page.baseName = data.baseName;
    DrawResultsPage(printer, page);
  });
}

}  // namespace morvane::indiva
