// The results print: a fresh calculation on the window, then the page worked
// out again from the same counts, with the p-value the calculation kept.

#include "quadrix/quadrix.hpp"
#include "quadrix/results_page.hpp"
#include "quadrix/texts.hpp"
#include "ui/print_job.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::quadrix {

void Quadrix::BUTTON5_ON() {
  // A printer failure returns to the event wait with the table kept.
  ui::FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  BUTTON3_ON();
  // Only a completed calculation is printed: a refused, cancelled or failed
  // one would leave the page with results the window does not show.
  if (state_.calcAborted == 1 || state_.lastCalculation != CalculationEnd::Completed) return;

  ResultsPage page;
  page.counts = tableFromBoxes();
  page.columnTotalAlpha = text::readNumber(form_.textBox("EDIT16").text());
  page.columnTotalBeta = text::readNumber(form_.textBox("EDIT17").text());
  page.title = form_.textBox("EDIT1").text();
  page.groupNameA = form_.textBox("EDIT2").text();
  page.groupNameB = form_.textBox("EDIT3").text();
  page.factorNameAlpha = form_.textBox("EDIT4").text();
  page.factorNameBeta = form_.textBox("EDIT5").text();
  page.remark = form_.textBox("EDIT32").text();
  page.baseName = state_.file.baseName;
  page.pTextChiSquare = state_.pTextChiSquare;
  ui::runPrintJob(text::toSjis(texts::printJobName), ui::a4Landscape,
                  [&page](ui::PrintDevice& printer) { DrawResultsPage(printer, page); });
}

}  // namespace morvane::quadrix
