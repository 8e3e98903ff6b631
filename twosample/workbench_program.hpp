#pragma once
// What a program brings to the workbench: its own procedures, every one of
// them required. The workbench calls them where its commands meet the
// program's results (the template, the compaction, the calculation) and
// where the programs decide differently (the hint boxes, the last step of
// an open, the rows kept by a two-column paste, the entry of values).

#include <optional>

#include "twosample/paste_parser.hpp"

namespace morvane::twosample {

class Workbench;

class WorkbenchProgram {
 public:
  // Draws the program's empty results template over the results area,
  // removing every result of an earlier calculation. Called after a
  // correction of a list row, a new data set and a completed or cancelled
  // paste.
  virtual void SAKUZU() = 0;

  // The program's compaction before the export and the data list print:
  // clears calcAborted, fills valuesA, valuesB, countA and countB from the
  // list, or shows its own message and sets calcAborted when it refuses, or
  // sets it with nothingKept, changing nothing and telling nothing, when no
  // row is kept.
  virtual void SOROERU() = 0;

  // The program's calculation of the data set as it stands.
  virtual void KEISAN() = 0;

  // The hint boxes of the start event; a new data set draws them again
  // after SAKUZU on the cleared window.
  virtual void drawHintPanels() = 0;

  // The last step of an open that filled the list: the list holds one row
  // per record read (at least one), valuesA and valuesB hold the same
  // cells, the staging copies are empty and modifiedCount is 0. The busy
  // pointer is on; the workbench sets the normal pointer afterwards.
  virtual void openFinalStep() = 0;

  // What the program keeps of one row of a two-column paste, after the
  // workbench's value checks: the row (cells trimmed), or none to drop it.
  // The kept rows become the data set in their order.
  virtual std::optional<PastedRow> pasteRowStep(const Sjis& cellA, const Sjis& cellB) = 0;

  // Registers the handlers of EDIT5_CHANGE, EDIT6_CHANGE, EDIT5_SETFOCUS,
  // EDIT6_SETFOCUS, LIST1_CLICK and LIST1_DBLCLICK on the program's form. A
  // program that takes the values per group registers the workbench's own
  // with workbench.bindEntryPerGroup().
  virtual void bindEntryHandlers(Workbench& workbench) = 0;

 protected:
  WorkbenchProgram() = default;
  ~WorkbenchProgram() = default;
  WorkbenchProgram(const WorkbenchProgram&) = default;
  WorkbenchProgram& operator=(const WorkbenchProgram&) = default;
};

}  // namespace morvane::twosample
