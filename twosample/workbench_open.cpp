// Opening a data file: the file is read and checked whole before anything
// of the data set changes, then it replaces the data set and the program
// takes it from there.

#include "suite/last_folder_file.hpp"
#include "suite/status_panels.hpp"
#include "twosample/data_file.hpp"
#include "twosample/data_list_line.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_messages.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/file_bytes.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"

namespace morvane::twosample {
namespace {

// Far beyond the 40,000 lines a data file can hold; a larger file chosen by
// mistake is refused without being read into memory.
constexpr std::size_t maxDataFileBytes = 64u << 20;

void normalPointer() { ui::Runtime::instance().setBusyPointer(false); }

// The indicator panel cut short at x = 921 while the list is built.
void shortIndicatorPanel(ui::Canvas& canvas) { ui::filledFrame3D(canvas, 653, 41, 921, 61); }

void tellRefusal(DataFileOutcome outcome) {
  switch (outcome) {
    case DataFileOutcome::CanNotUse:
      tell(texts::canNotUseCaption, texts::canNotUse);
      break;
    case DataFileOutcome::TooLong:
      tell(texts::badDataCaption, texts::openTooLong);
      break;
    case DataFileOutcome::TooLarge:
      tell(texts::badDataCaption, texts::openTooLarge);
      break;
    case DataFileOutcome::TooManyDecimals:
      tell(texts::badDataCaption, texts::openTooManyDecimals);
      break;
    default:
      break;
  }
}

}  // namespace

// The procedure of the open: the changes asked about, a file chosen, read
// and checked whole, then the data set replaced and handed to the program.
void Workbench::BUTTON7_ON() {
  const ui::FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  if (!UnsavedChangesQuestion()) return;
  const auto path = chooseFileToOpen();
  if (!path) return;

  const ui::BusyScope busy;
  ui::Runtime::instance().setBusyPointer(true);
  suite::ProgressDisplay progress(form_.canvas(), params_.openReadingSquares);
  auto content = readFileToOpen(*path, progress);
  if (!content) return;
  // From here on nothing can refuse the file: it becomes the data set.
  replaceDataSet(*path, std::move(*content), progress);
  finishOpen();
}

// The open dialog in the last folder; a refused extension beeps, and the
// folder of any other choice is remembered, even when the file is not read.
std::optional<std::filesystem::path> Workbench::chooseFileToOpen() {
  form_.canvas().setItalic(false);
  return suite::chooseFileToOpen(saveRules());
}

// The file's content when it can become the data set; otherwise its
// message is shown and the panels are back at rest.
std::optional<DataFileContent> Workbench::readFileToOpen(const std::filesystem::path& path,
                                                         suite::ProgressDisplay& progress) {
  ui::Canvas& canvas = form_.canvas();
  bool reading = false;
  DataFileContent content;
  // A header line far too long is found in the file's first bytes, before
  // the rest of the file is read.
  const bool headerFits = headerLinesFit(ui::readFileBytes(path, headerCheckBytes));
  const std::string bytes = headerFits ? ui::readFileBytes(path, maxDataFileBytes + 1) : std::string();
  if (headerFits && bytes.size() <= maxDataFileBytes) {
    content = readDataFile(bytes, [&](int square) {
      if (!reading) {
        reading = true;
        canvas.setFontFace(ui::face::mincho);
        ShowRunningText(canvas, text::toSjis(texts::openRunning));
        ClearIndicatorPanel(canvas);
      }
      return progress.square(square);
    });
  } else {
    content.outcome = DataFileOutcome::CanNotUse;
  }
  if (content.outcome == DataFileOutcome::Cancelled) {
    normalPointer();
    tell(texts::openCancelledCaption, texts::openCancelled);
    ResetStatusPanels(canvas);
    return std::nullopt;
  }
  if (content.outcome == DataFileOutcome::CanNotUse) {
    normalPointer();
    if (reading) ResetStatusPanels(canvas);
    tellRefusal(content.outcome);
    return std::nullopt;
  }
  if (content.capped) tell(texts::openCappedCaption, texts::openCapped);
  if (const DataFileOutcome check = checkDataValues(content); check != DataFileOutcome::Ok) {
    normalPointer();
    ResetStatusPanels(canvas);
    tellRefusal(check);
    return std::nullopt;
  }
  return content;
}

// One list row per record, the values as read, the boxes from the file's
// title and descriptions, and the file as the current data file.
void Workbench::replaceDataSet(const std::filesystem::path& path, DataFileContent content,
                               suite::ProgressDisplay& progress) {
  const std::size_t lines = content.valuesA.size();
  if (lines > 0) {
    shortIndicatorPanel(form_.canvas());
    progress.restart(params_.openListSquares);
    for (int step = 1; step <= 200; ++step) progress.square(settlingSquare(step, lines));
  }
  std::vector<Sjis> rows;
  rows.reserve(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    rows.push_back(DataListLine(static_cast<int>(i + 1), content.valuesA[i], content.valuesB[i]));
  }
  for (int i = 1; i <= maxValues; ++i) {
    const bool read = static_cast<std::size_t>(i) <= lines;
    data_.valuesA[i] = read ? std::move(content.valuesA[i - 1]) : Sjis();
    data_.valuesB[i] = read ? std::move(content.valuesB[i - 1]) : Sjis();
    data_.stagingA[i].clear();
    data_.stagingB[i].clear();
  }
  list().replaceAll(std::move(rows));
  // The counts describe the new list until the program packs it; a file
  // without data lines leaves both groups empty.
  data_.countA = LastFilledRow(list(), Group::A).value_or(0);
  data_.countB = LastFilledRow(list(), Group::B).value_or(0);
  form_.textBox("EDIT10").setText(content.title);
  form_.textBox("EDIT8").setText(content.descriptionA);
  form_.textBox("EDIT9").setText(content.descriptionB);
  form_.textBox("EDIT3").setText(content.descriptionA.empty() ? Sjis(texts::headerA) : content.descriptionA);
  form_.textBox("EDIT4").setText(content.descriptionB.empty() ? Sjis(texts::headerB) : content.descriptionB);
  rememberDataFile(path);
}

// The completed indicator, then the program's own last step on a list
// that holds data.
void Workbench::finishOpen() {
  ui::Canvas& canvas = form_.canvas();
  shortIndicatorPanel(canvas);
  FinalIndicator(canvas);
  ui::pause(200);
  markUnchanged();
  if (list().count() == 0) {
    normalPointer();
    ResetStatusPanels(canvas);
    tell(suite::texts::noDataCaption, texts::noData);
    return;
  }
  program_.openFinalStep();
  normalPointer();
}

}  // namespace morvane::twosample
