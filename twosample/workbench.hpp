#pragma once
// The two-sample data workbench: the data list and everything that fills,
// edits, stores, exports, prints and leaves it. Written once and run by
// Indiva and Parvia, each with its own parameters and its own drawing,
// compaction and calculation procedures.

#include <filesystem>
#include <functional>
#include <string>

#include "suite/file_names.hpp"
#include "suite/progress_display.hpp"
#include "suite/save_as.hpp"
#include "suite/status_panels.hpp"
#include "twosample/data_set.hpp"
#include "twosample/entry_decision.hpp"
#include "twosample/entry_value_rules.hpp"
#include "twosample/paste_parser.hpp"
#include "ui/form.hpp"

namespace morvane::twosample {

// The suite's status panels and saves as the workbench's programs name them.
using suite::ClearIndicatorPanel;
using suite::DrawIndicatorSquare;
using suite::FinalIndicator;
using suite::ResetStatusPanels;
using suite::SaveResult;
using suite::ShowCompleteText;
using suite::ShowRunningText;

struct WorkbenchParams {
  std::string testTitle;                // UTF-8, e.g. "独立な２標本の差の検定"
  std::filesystem::path dataFolder;     // "Indiva_DAT"
  std::filesystem::path lastFolderFile;  // "SYS_F/I_BAS"
  std::string exportPrefix;             // "Indiva_"
  // The data list print: where the program's title stands and the column
  // heads (UTF-8).
  double dataListTitleX = 0;
  std::string dataListColumnHeads;
  // The program's own procedures.
  std::function<void()> SAKUZU;         // draws the empty results template
  std::function<void()> SOROERU;        // the program's compaction before export and print
  std::function<void()> KEISAN;         // the calculation
  std::function<void()> drawHintPanels;  // the hint boxes of the start event

  // Where Parvia's file and paste commands differ from Indiva's; the
  // defaults are Indiva's.
  PasteRowStep pasteRowStep;            // empty: keepNumericCells
  std::function<void()> openFinalStep;  // after an open filled the list; empty: SAKUZU, compaction, KEISAN
  suite::SquareGeometry openReadingSquares = suite::openSquares;
  suite::SquareGeometry openListSquares = suite::openSquares;
  suite::DotRule saveAsDotRule = suite::DotRule::FileName;
  bool minimizeAfterExport = true;  // false: the window is shown again
  // The program's own handlers of the value boxes and the list (EDIT5 and
  // EDIT6 CHANGE and SETFOCUS, LIST1_CLICK, LIST1_DBLCLICK), registered in
  // place of the workbench's entry per group; none: the workbench's.
  std::function<void()> bindEntryHandlers;
  // A clear command on a list without a value of the group: the group's
  // count becomes 0 (Indiva), or keeps what it held (Parvia).
  bool clearKeepsCountOfEmptyGroup = false;
};

class Workbench {
 public:
  Workbench(ui::Form& form, DataSet& data, WorkbenchParams params);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // Registers the workbench's event procedures on the form.
  void bind();

  // Resets the entry state: "  No." in the row box, both value boxes empty,
  // no row selected, input method off, the focus on the window.
  void FOC();
  // Indiva's compaction with its own guard against an empty list.
  void SOROERU();
  // Prints the data list (data_list_print.cpp).
  void BUTTON12_ON();

  // Pasting, saving, opening and exporting: workbench_paste.cpp,
  // workbench_save.cpp, workbench_open.cpp, workbench_export.cpp.
  void BUTTON4_ON();   // paste one column into group A
  void BUTTON5_ON();   // paste one column into group B
  void BUTTON6_ON();   // paste two columns
  void BUTTON7_ON();   // open a data file
  void BUTTON8_ON();   // save as
  void BUTTON11_ON();  // export to a spreadsheet
  SaveResult NAMAE();    // save as
  SaveResult UWAGAKI();  // overwrite the current data file
  // Asks whether to save the changes made since the last new data set, open
  // or save, and saves as answered. True when the caller may go on: there
  // were no changes, the user chose not to save, the save succeeded or there
  // was nothing to save; false on Cancel, a cancelled save dialog or a failed
  // save, so that nothing unsaved is lost.
  bool UnsavedChangesQuestion();

  // --- Quitting (quitting.cpp) ---
  void MAINFORM_QUERYCLOSE();
  void BUTTON14_ON();
  // Empties the clipboard, starts the menu program and ends this one.
  [[noreturn]] void ReturnToMenu();

  // --- Entry of values per group (value_entry.cpp) ---
  // EDIT5_CHANGE, EDIT6_CHANGE: on Enter, a new value of the group, or the
  // correction of the selected row.
  void ValueBoxChange(Group group);
  // EDIT5_SETFOCUS, EDIT6_SETFOCUS.
  void ValueBoxSetFocus(Group group);
  void LIST1_CLICK();
  // The group's last filled row, or 0 when the list holds no value of it.
  int FilledRows(Group group) const;
  // The row that a new value of the group takes, shown in EDIT2.
  void ShowNextRow(int row);
  // The refusal's message box, owned by the main window.
  static void ShowRefusal(const Refusal& refusal);

  // --- Title and descriptions (descriptions.cpp) ---
  // EDIT10_CHANGE, EDIT8_CHANGE, EDIT9_CHANGE and their SETFOCUS.
  void TitleChange();
  void DescriptionChange(Group group);
  void DescriptionSetFocus();

  // --- New data set, deletion and clearing (clearing.cpp) ---
  void BUTTON1_ON();
  void LIST1_DBLCLICK();
  // BUTTON9_ON ("Clear (A)"), BUTTON10_ON ("Clear (B)").
  void ClearGroup(Group group);

  const WorkbenchParams& params() const { return params_; }
  ui::Form& form() { return form_; }
  DataSet& data() { return data_; }
  ui::ListBox& list() { return form_.listBox("LIST1"); }

 private:
  void quit();
  void pasteOneColumn(Group group);
  // The data file and the places of its dialogs, for the kit's saves.
  suite::SaveRules saveRules() const;
  suite::SaveContent saveContent();
  void rememberDataFile(const std::filesystem::path& path);
  void storeNewValue(Group group, const Sjis& typed);
  void correctRow(Group group, int row, const Sjis& typed);
  void refuseEntry(Group group, const Refusal& refusal);

  ui::Form& form_;
  DataSet& data_;
  WorkbenchParams params_;
};

}  // namespace morvane::twosample
