// Saving and opening the table: the SAVE button, the overwrite and the save
// as with the suite's rules, the question about unsaved changes, and the
// open, which reads a file whole before it changes anything.

#include "quadrix/count_rules.hpp"
#include "quadrix/layout.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/status_panels_at_rest.hpp"
#include "quadrix/table_data_file.hpp"
#include "quadrix/texts.hpp"
#include "suite/file_names.hpp"
#include "suite/status_panels.hpp"
#include "suite/texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/file_bytes.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

const suite::SaveRules saveRules{suite::texts::quadrixFolder, "SYS_F/Q_BAS", suite::DotRule::FileName};

// The largest file a save writes fits: six text boxes at their limit, each
// byte a comma written as two, and four counts, every field with its ", "
// and line end. Of a larger file the start is enough to tell that it is no
// table.
constexpr std::size_t savedLine(std::size_t field) { return field + 4; }
constexpr std::size_t readLimit = 6 * savedLine(2 * TextBox::maxBytes) + 4 * savedLine(maxCountBytes) + 4096;

void tell(const char* caption, const char* message) { messageBox(text::toSjis(message), text::toSjis(caption)); }

// A table whose counts are all 0 or empty: nothing to save or calculate.
bool withoutCounts(const stats::Table2x2& t) { return t.a == 0 && t.b == 0 && t.c == 0 && t.d == 0; }

// The square after record n of a file of `length` bytes: a sixteenth of
// the row for every 5 % of 400 n / length, so that a ten-line table file
// fills most of the sixteen.
int readingSquare(std::size_t n, std::size_t length) {
  const double percent = 400.0 * static_cast<double>(n) / static_cast<double>(length);
  int square = 0;
  for (int k = 0; k <= 15; ++k) {
    if (5.0 * k < percent) square = k + 1;
  }
  return square;
}

// The end of a successful read: in a narrower indicator box the squares
// run up to the twentieth over 200 steps, then the whole row of 24 is drawn
// again square by square.
void completionAnimation(Canvas& c, std::size_t records) {
  filledFrame3D(c, 653, 41, 921, 61);
  for (std::size_t j = 1; j <= 200; ++j) {
    yield();
    suite::DrawIndicatorSquare(c, static_cast<int>(std::min<std::size_t>((10 * j + records - 1) / records, 20)));
  }
  filledFrame3D(c, 653, 41, 921, 61);
  suite::FinalIndicator(c);
  pause(200);
}

const char* refusalText(TableFileStatus status) {
  switch (status) {
    case TableFileStatus::CountTooLong:
      return texts::openTooLong;
    case TableFileStatus::CountTooLarge:
      return texts::openTooLarge;
    case TableFileStatus::CountWithPoint:
      return texts::countWithPoint;
    case TableFileStatus::CountNotPositiveInteger:
      return texts::notPositiveInteger;
    case TableFileStatus::CannotUse:
    case TableFileStatus::Read:
      break;
  }
  return texts::canNotUse;
}

}  // namespace

TableFields Quadrix::tableFields() {
  TableFields fields;
  for (std::size_t i = 0; i < tableFieldCount; ++i) fields[i] = text::trim(form_.textBox(fieldBoxes[i]).text());
  return fields;
}

void Quadrix::BUTTON2_ON() {
  FOC();
  form_.setInputMethod(false);
  NAMAE();
}

// A count that the open would refuse is refused before anything is
// written, with the message the calculation and the export give.
suite::SaveResult Quadrix::NAMAE() {
  if (!acceptsCounts()) return suite::SaveResult::Failed;
  return suite::NAMAE(form_, saveRules, saveContent(), state_.file, form_.textBox("EDIT8"));
}

suite::SaveResult Quadrix::UWAGAKI() {
  if (!acceptsCounts()) return suite::SaveResult::Failed;
  return suite::UWAGAKI(saveContent(), state_.file, form_.textBox("EDIT8"));
}

// Every box is written to the file, so the whole file is what the question
// about unsaved changes compares.
suite::SaveContent Quadrix::saveContent() {
  const TableFields fields = tableFields();
  const Sjis bytes = writeTableDataFile(fields);
  return {withoutCounts(tableFromBoxes()), bytes, fields[fieldTitle], bytes};
}

bool Quadrix::unsavedChangesQuestion() {
  return suite::UnsavedChangesQuestion(
      state_.file, [this] { return saveContent().boxes; }, [this] { return UWAGAKI(); }, [this] { return NAMAE(); });
}

void Quadrix::markUnchanged() { state_.file.markUnchanged(saveContent().boxes); }

void Quadrix::BUTTON1_ON() {
  // A file that cannot be read returns to the event wait with the table kept.
  const FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  if (!unsavedChangesQuestion()) return;
  canvas().setItalic(false);
  std::optional<std::filesystem::path> path;
  try {
    path = suite::chooseFileToOpen(saveRules);
  } catch (const suite::UnreadableChoice&) {
    // No permission, a folder: the table stays, as for any file this
    // program cannot use.
    tell(texts::canNotUseCaption, texts::canNotUse);
    return;
  }
  if (!path) return;

  BusyScope busy;
  Runtime::instance().setBusyPointer(true);
  TableFileRead read;
  std::size_t length = 0;
  try {
    const std::string bytes = readFileBytes(*path, readLimit);
    length = bytes.size();
    read = readTableDataFile(bytes);
  } catch (const RunError&) {
    read.status = TableFileStatus::CannotUse;
  }
  if (read.status != TableFileStatus::Read) {
    Runtime::instance().setBusyPointer(false);
    tell(read.status == TableFileStatus::CannotUse ? texts::canNotUseCaption : texts::badDataCaption,
         refusalText(read.status));
    return;
  }

  Canvas& c = canvas();
  StatusPanelsAtRest reading(c);
  suite::ShowRunningText(c, text::toSjis(texts::openRunning));
  reading.running(true);
  suite::ClearIndicatorPanel(c);
  for (std::size_t n = 1; n <= tableFieldCount; ++n) {
    yield();
    suite::DrawIndicatorSquare(c, readingSquare(n, length));
    if (zKeyCancel()) {
      Runtime::instance().setBusyPointer(false);
      tell(texts::openCancelledCaption, texts::openCancelled);
      return;
    }
  }
  showTable(read.fields);
  state_.file.remember(*path);
  markUnchanged();
  form_.textBox("EDIT8").setText(suite::displayPath(*path));
  KEISAN_KESU();

  completionAnimation(c, tableFieldCount);
  if (withoutCounts(tableFromBoxes())) {
    // The result on the window belongs to the table that was replaced.
    KEKKA_KESU();
    Runtime::instance().setBusyPointer(false);
    tell(suite::texts::noDataCaption, suite::texts::noData);
    return;
  }
  // The calculation shows its own end in the panels.
  reading.running(false);
  SAKUZU();
  KEISAN();
  pause(20);
}

void Quadrix::showTable(const TableFields& fields) {
  for (std::size_t i = 0; i < tableFieldCount; ++i) form_.textBox(fieldBoxes[i]).setText(fields[i]);
  for (const auto& n : nameBoxes) {
    if (n.label == nullptr) continue;
    const Sjis name = form_.textBox(n.box).text();
    form_.textBox(n.label).setText(name.empty() ? text::toSjis(n.labelDefault) : name);
  }
}

}  // namespace morvane::quadrix
