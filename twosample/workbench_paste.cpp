// Pasting a block copied from a spreadsheet: two columns into both groups
// (BUTTON6), one column into group A or B (BUTTON4, BUTTON5). The clipboard
// text is checked and cut into cells whole, and the list is made, before
// the data set changes: a refused or cancelled paste leaves it as it was.

#include <algorithm>

#include "suite/progress_ticker.hpp"
#include "suite/status_panels.hpp"
#include "twosample/data_list_line.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_messages.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"

namespace morvane::twosample {
namespace {

void normalPointer() { ui::Runtime::instance().setBusyPointer(false); }

// The wording that differs between the two-column and one-column pastes. The first-line message is
// built as `firstLineCells` + the cell count + `firstLineCellsEnd`.
struct PasteTexts {
  const char* running;
  const char* firstLineCells;  // followed by the number of cells and firstLineCellsEnd
  const char* firstLineCellsEnd;
  const char* lineCells;
};

// Used by BUTTON6; `oneColumnTexts` is used by BUTTON4 and BUTTON5. Both end the cell-count
// message with the same text.
constexpr PasteTexts twoColumnTexts{texts::pasteTwoColumnsRunning, texts::notTwoColumnsFirstLine, texts::columnCountEnd,
                                    texts::notTwoColumns};
constexpr PasteTexts oneColumnTexts{texts::pasteOneColumnRunning, texts::notOneColumnFirstLine, texts::columnCountEnd,
                                    texts::notOneColumn};

// One paste run: the parse with its progress, and the way it ends.
class PasteRun {
 public:
  // `progress_` is built on `canvas_`, which is declared before it and so is already bound when
  // `progress_` is constructed.
  PasteRun(Workbench& workbench, const PasteTexts& texts)
      : workbench_(workbench), canvas_(workbench.form().canvas()), texts_(texts), progress_(canvas_) {}

  // The cells of the clipboard's text, or none when the paste ended here
  // (its message shown).
  std::optional<PasteCells> cells(PasteShape shape) {
    const auto clipText = ui::clipboardText();
    // With no clipboard text the paste ends before any parsing, with only the pointer reset and a
    // message.
    if (!clipText) {
      normalPointer();
      tell(texts::noClipboardCaption, texts::noClipboardText);
      return std::nullopt;
    }
    // While the parser reports the Check phase, events are only kept alive and no squares are
    // drawn. At the first change of phase the busy pointer and running text appear. Each change of
    // phase restarts the progress, so every phase fills the indicator from empty.
    PastePhase lastPhase = PastePhase::Check;
    PasteCells cells = parsePasteText(*clipText, shape, [&](PastePhase phase, std::size_t done, std::size_t total) {
      if (phase == PastePhase::Check) return progress_.keepAlive();
      if (phase != lastPhase) {
        if (lastPhase == PastePhase::Check) showRunning();
        lastPhase = phase;
        progress_.restart();
      }
      return progress_.square(suite::PercentSquare(static_cast<long long>(done), static_cast<long long>(total)));
    });
    // The shape refusals (Empty, FirstLineCells, LineCells) only reset the pointer and tell. The
    // value refusals go through `refuse()`, which also resets the panels. Every outcome but Ok
    // returns none.
    switch (cells.outcome) {
      case PasteOutcome::Ok:
        if (cells.capped()) tell(texts::cautionCaption, texts::pasteCapped);
        return cells;
      case PasteOutcome::Empty:
        normalPointer();
        tell(texts::noClipboardCaption, texts::emptyClipboardText);
        break;
      case PasteOutcome::FirstLineCells:
        normalPointer();
        // With 3 cells on the first line, the message reads `firstLineCells`, then "3", then
        // `firstLineCellsEnd`.
        tell(texts::cannotPasteCaption, text::toSjis(texts_.firstLineCells) + std::to_string(cells.firstLineCells) +
                                            text::toSjis(texts_.firstLineCellsEnd));
        break;
      case PasteOutcome::LineCells:
        normalPointer();
        tell(texts::cannotPasteCaption, texts_.lineCells);
        break;
      case PasteOutcome::OutOfRange:
        refuse(texts::pasteOutOfRange);
        break;
      case PasteOutcome::TooManyDecimals:
        refuse(texts::pasteTooManyDecimals);
        break;
      case PasteOutcome::Cancelled:
        cancel();
        break;
    }
    return std::nullopt;
  }

  // The list rows of the pasted data set, with the squares of the phase;
  // none when the Z key stopped it (the cancel is done).
  template <typename RowAt>
  std::optional<std::vector<Sjis>> listRows(int count, RowAt rowAt) {
    // Rows are built 1-based: `rowAt(1)` through `rowAt(count)`. The ticker is asked before each
    // row, and a false answer ends in `cancel()` with no rows returned.
    ClearIndicatorPanel(canvas_);
    progress_.restart();
    std::vector<Sjis> rows;
    rows.reserve(static_cast<std::size_t>(count));
    suite::ProgressTicker ticker(
        [this](std::size_t done, std::size_t total) {
          return progress_.square(suite::PercentSquare(static_cast<long long>(done), static_cast<long long>(total)));
        },
        static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      if (!ticker.at(static_cast<std::size_t>(i))) {
        cancel();
        return std::nullopt;
      }
      rows.push_back(rowAt(i));
    }
    return rows;
  }

  // Lets events run and reads the Z key now and then; false after a cancel.
  bool keepAlive() {
    // Called after each kept row of a paste, so a long keep loop stays responsive and can be
    // stopped.
    if (progress_.keepAlive()) return true;
    cancel();
    return false;
  }

  // The bad-data refusal: the panels back to rest, then the message.
  void refuse(const char* message) {
    normalPointer();
    ResetStatusPanels(canvas_);
    tell(texts::badDataCapsCaption, message);
  }

  // The indicator shows complete and the row-number box goes back to idle. `SAKUZU` then draws the
  // empty results template over any earlier results.
  void finish() {
    auto& form = workbench_.form();
    ClearIndicatorPanel(canvas_);
    FinalIndicator(canvas_);
    ui::pause(200);
    normalPointer();
    form.textBox("EDIT2").setText(texts::rowNumberIdle);
    workbench_.program().SAKUZU();
    ShowCompleteText(canvas_);
  }

 private:
  void showRunning() {
    ui::Runtime::instance().setBusyPointer(true);
    ShowRunningText(canvas_, text::toSjis(texts_.running));
    ClearIndicatorPanel(canvas_);
  }

  // Used for a Z-key stop in any phase. It empties the entry boxes EDIT5 and EDIT6 and returns the
  // row-number box and panels to rest; the data set itself is untouched.
  void cancel() {
    auto& form = workbench_.form();
    normalPointer();
    ui::pause(200);
    form.focusWindow();
    form.textBox("EDIT2").setText(texts::rowNumberIdle);
    form.textBox("EDIT5").setText("");
    form.textBox("EDIT6").setText("");
    ResetStatusPanels(canvas_);
    tell(texts::cancelCaption, texts::pasteCancelled);
  }

  Workbench& workbench_;
  ui::Canvas& canvas_;
  // Refers to one of the two `constexpr` text sets, which live for the whole program.
  const PasteTexts& texts_;
  suite::ProgressDisplay progress_;
};

// The list shows the new rows from the third on: the previous rows scroll
// out of sight as the pasted ones come in.
void scrollAfterPaste(ui::ListBox& list, const DataSet& data) {
  const int m = std::max(data.countA, data.countB);
  // The top row is the list count minus the larger group count, plus 2. With 150 rows and groups
  // of 100 and 80, the list opens at row 52; with both counts 0 it opens at row 0.
  list.setTopRow(m > 0 ? list.count() - m + 2 : 0);
}

void setCountsFromList(const ui::ListBox& list, DataSet& data) {
  // A group with no filled row keeps its previous count, so a caller that wants 0 there must zero
  // the count first.
  data.countA = LastFilledRow(list, Group::A).value_or(data.countA);
  data.countB = LastFilledRow(list, Group::B).value_or(data.countB);
}

}  // namespace

void Workbench::BUTTON6_ON() {
  const ui::FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  form_.timer("TIMER1").setTimerEnabled(true);
  // The replace question is asked only when EDIT7, the box showing the current data file, is not
  // blank.
  if (!text::trim(form_.textBox("EDIT7").text()).empty() &&
      ask(texts::pasteReplaceCaption, texts::pasteReplaceQuestion) == ui::Answer::No) {
    return;
  }
  if (ask(texts::pasteTwoColumnsCaption, texts::pasteTwoColumnsQuestion) == ui::Answer::No) return;

  const ui::BusyScope busy;
  PasteRun run(*this, twoColumnTexts);
  const auto cells = run.cells(PasteShape::TwoColumns);
  if (!cells) return;

  std::vector<PastedRow> kept;
  kept.reserve(cells->cellsA.size());
  for (std::size_t i = 0; i < cells->cellsA.size(); ++i) {
    // `pasteRowStep` decides each row; dropped rows leave no gap. Events are let run only after a
    // kept row, and a cancel returns before the data set changes.
    if (auto row = program_.pasteRowStep(cells->cellsA[i], cells->cellsB[i])) {
      kept.push_back(std::move(*row));
      if (!run.keepAlive()) return;
    }
  }
  // If the program keeps no row, the paste is refused and the data set stays as it was.
  if (kept.empty()) {
    run.refuse(texts::pasteNoNumbers);
    return;
  }
  const auto rows = run.listRows(static_cast<int>(kept.size()), [&kept](int i) {
    const PastedRow& row = kept[static_cast<std::size_t>(i - 1)];
    return DataListLine(i, row.a, row.b);
  });
  if (!rows) return;

  for (int i = 1; i <= maxValues; ++i) {
    const bool pasted = static_cast<std::size_t>(i) <= kept.size();
    // Indices 1..maxValues are filled; values and staging get the same pasted cell, and every
    // index past the kept rows is emptied.
    data_.valuesA[i] = data_.stagingA[i] = pasted ? kept[static_cast<std::size_t>(i - 1)].a : Sjis();
    data_.valuesB[i] = data_.stagingB[i] = pasted ? kept[static_cast<std::size_t>(i - 1)].b : Sjis();
  }
  list().replaceAll(*rows);
  // Zeroed first so that a group with no filled row in the new list ends at 0 instead of keeping
  // its old count.
  data_.countA = 0;
  data_.countB = 0;
  setCountsFromList(list(), data_);
  data_.modifiedCount.set(1);
  form_.textBox("EDIT3").setText(texts::headerA);
  form_.textBox("EDIT4").setText(texts::headerB);
  // The title, descriptions, data file box and entry boxes are cleared, and with `basePath` and
  // `baseName` cleared, the pasted set is tied to no file.
  for (const char* box : {"EDIT7", "EDIT8", "EDIT9", "EDIT10", "EDIT5", "EDIT6"}) form_.textBox(box).setText("");
  form_.textBox("EDIT2").setText(texts::rowNumberIdle);
  data_.basePath.clear();
  data_.baseName.clear();
  scrollAfterPaste(list(), data_);
  run.finish();
}

void Workbench::BUTTON4_ON() { pasteOneColumn(Group::A); }
void Workbench::BUTTON5_ON() { pasteOneColumn(Group::B); }

void Workbench::pasteOneColumn(Group group) {
  const ui::FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  form_.timer("TIMER1").setTimerEnabled(true);
  const char* caption = group == Group::A ? texts::pasteColumnACaption : texts::pasteColumnBCaption;
  if (ask(caption, texts::pasteOneColumnQuestion) == ui::Answer::No) return;

  const ui::BusyScope busy;
  PasteRun run(*this, oneColumnTexts);
  const auto cells = run.cells(PasteShape::OneColumn);
  if (!cells) return;

  std::vector<Sjis> kept;
  kept.reserve(cells->cellsA.size());
  // Non-numeric cells are skipped, and the kept cells are stored trimmed.
  for (const Sjis& cell : cells->cellsA) {
    if (isNumericCell(cell)) {
      kept.push_back(text::trim(cell));
      if (!run.keepAlive()) return;
    }
  }
  if (kept.empty()) {
    run.refuse(texts::pasteNoNumbers);
    return;
  }
  // The other group keeps its values and its count; the list shows both.
  const int keptCount = static_cast<int>(kept.size());
  // The list needs as many rows as the longer group. With 30 pasted cells and 50 in the other
  // group, it gets 50 rows, and rows 31–50 show an empty pasted cell.
  const int otherCount = group == Group::A ? data_.countB : data_.countA;
  const auto& other = group == Group::A ? data_.valuesB : data_.valuesA;
  // Takes a 1-based index; any index past the kept cells yields one shared static empty string
  // instead of reading past the vector.
  const auto pastedAt = [&kept](int i) -> const Sjis& {
    static const Sjis none;
    return static_cast<std::size_t>(i) <= kept.size() ? kept[static_cast<std::size_t>(i - 1)] : none;
  };
  const auto rows = run.listRows(std::max(keptCount, otherCount), [&](int i) {
    // The other group's arrays are indexed 1-based, like the loops that fill them, so `i` is used
    // as is.
    return group == Group::A ? DataListLine(i, pastedAt(i), other[static_cast<std::size_t>(i)])
                             : DataListLine(i, other[static_cast<std::size_t>(i)], pastedAt(i));
  });
  if (!rows) return;

  auto& values = group == Group::A ? data_.valuesA : data_.valuesB;
  auto& staging = group == Group::A ? data_.stagingA : data_.stagingB;
  // The pasted group's values and staging are rewritten for every index, which empties any older
  // values past the kept cells.
  for (int i = 1; i <= maxValues; ++i) values[i] = staging[i] = pastedAt(i);
  (group == Group::A ? data_.countA : data_.countB) = keptCount;
  list().replaceAll(*rows);
  setCountsFromList(list(), data_);
  data_.modifiedCount.set(1);
  scrollAfterPaste(list(), data_);
  run.finish();
  normalPointer();
}

}  // namespace morvane::twosample
