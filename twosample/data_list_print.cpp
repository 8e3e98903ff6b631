// The data list print: the command and its pages.

#include "twosample/data_list_print.hpp"

#include <algorithm>
#include <ctime>

#include "suite/texts.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/print_job.hpp"
#include "ui/print_texts.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/services.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::twosample {

using ui::color::black;

namespace {

// The value lines step 504 units a block and 38 a line; the rules between
// the blocks step 503.75, so that four blocks fill the frame.
constexpr double blockStep = 504;
// Four steps of 503.75 make 2015, so that from the frame's left edge at 10 they reach 2025, where
// the rule under the heads ends.
constexpr double ruleStep = 503.75;
constexpr double lineStep = 38;
constexpr double firstLineX = 38;
constexpr double firstLineY = 240;
// A value of 10 bytes needs 29 places a line; at 9 points they still fit
// between the rule after the index and the next block's rule.
constexpr int valueLinePoints = 9;
constexpr double framePen = 2;

Sjis rightAligned(const Sjis& value, std::size_t width) {
  // A value as wide as the width or wider is returned uncut, so a 10-byte value prints whole.
  if (value.size() >= width) return value;
  return Sjis(width - value.size(), ' ') + value;
}

void drawHeaderAndFooter(ui::PrintDevice& p, const DataListHeader& h, int page, const Sjis& dateAndTime) {
  p.setTextColor(black);
  p.setFontSize(8);
  p.text(h.testTitleX, 1, h.testTitle);
  p.setFontSize(10);
  p.text(50, 20, text::toSjis(texts::printTitleCaption) + h.title);
  p.text(50, 60, text::toSjis(texts::printGroupACaption) + h.descriptionA);
  p.text(50, 100, text::toSjis(texts::printGroupBCaption) + h.descriptionB);
  p.text(1750, 105, text::toSjis(texts::printPageOpen) + std::to_string(page) + texts::printPageClose);
  p.text(10, 174, h.columnHeads);

  p.setPenWidth(framePen);
  p.box(10, 156, 2026, 2540, black);
  p.line(10, 224, 2025, 224, black);
  // The first loop draws the three rules between the blocks. The second draws one rule in each
  // block, 150 units right of the block's left edge, after the index column.
  for (int k = 1; k <= 3; ++k) p.line(10 + ruleStep * k, 156, 10 + ruleStep * k, 2540, black);
  for (int k = 0; k <= 3; ++k) p.line(160 + ruleStep * k, 156, 160 + ruleStep * k, 2540, black);
  p.setPenWidth(0);

  // The file name line is drawn only when the data set has a base name.
  if (!h.baseName.empty())
    p.text(50, 2550, text::toSjis(texts::printFileNameCaption) + h.baseName + suite::texts::dataFileExtension);
  p.text(50, 2590, text::toSjis(texts::printDateTimeCaption) + dateAndTime);
}

}  // namespace

Sjis DataListPrintLine(int index, const Sjis& valueA, const Sjis& valueB) {
  return " " + text::formatPicture(index, "#####") + "  " + rightAligned(valueA, 10) + " " + rightAligned(valueB, 10);
}

Sjis localDateAndTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  // The format gives 20 bytes, so the 32-byte buffer holds it.
  const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y/%m/%d(%H:%M:%S)", &local);
  return Sjis(buffer, n);
}

void DrawDataListPages(ui::PrintDevice& p, const DataListHeader& header, const DataSet& data,
                       const std::function<Sjis()>& dateAndTime) {
  // Lines run to the longer group. The shorter group's missing values print as blanks.
  const int lines = std::max(data.countA, data.countB);
  int page = 0;
  for (int i = 1; i <= lines; ++i) {
    // The first header is drawn only when there is a first line, so with no lines nothing is
    // drawn.
    if (i == 1) drawHeaderAndFooter(p, header, ++page, dateAndTime());
    const int block = ((i - 1) / dataListBlockLines) % 4;
    const int row = (i - 1) % dataListBlockLines;
    // The values are 1-based, as in DataSet, so i indexes them directly.
    const auto at = static_cast<std::size_t>(i);
    p.setFontSize(valueLinePoints);
    p.text(firstLineX + blockStep * block, firstLineY + lineStep * row,
           DataListPrintLine(i, i <= data.countA ? data.valuesA[at] : Sjis(),
                             i <= data.countB ? data.valuesB[at] : Sjis()));
    // A new page follows each 240th line unless it is the last one, so 480 lines give two pages
    // and no empty third page.
    if (i % dataListPageLines == 0 && i != lines) {
      p.endPage();
      p.startPage();
      drawHeaderAndFooter(p, header, ++page, dateAndTime());
    }
  }
}

void Workbench::BUTTON12_ON() {
  // A printer failure returns to the event wait with the data set kept.
  ui::FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  program_.SOROERU();
  // A compaction refused with its own message stops here. One that kept nothing falls through to
  // the "not calculated" message below.
  if (refusedWithMessage(data_)) return;

  DataListHeader header;
  header.testTitle = text::toSjis(params_.testTitle);
  header.testTitleX = params_.dataListTitleX;
  header.columnHeads = text::toSjis(params_.dataListColumnHeads);
  header.title = text::trim(form_.textBox("EDIT10").text());
  header.descriptionA = text::trim(form_.textBox("EDIT8").text());
  header.descriptionB = text::trim(form_.textBox("EDIT9").text());
  header.baseName = text::trim(data_.baseName);
  if (nothingToWrite(data_)) {
    ui::messageBox(text::toSjis(texts::notCalculated), "NOT CALCULATE");
    return;
  }
  // The drawing captures header and data_ by reference and takes the date and time from
  // localDateAndTime for every page.
  ui::runPrintJob(ui::texts::printJobName, ui::a4Portrait,
                  [&](ui::PrintDevice& p) { DrawDataListPages(p, header, data_); });
}

}  // namespace morvane::twosample
