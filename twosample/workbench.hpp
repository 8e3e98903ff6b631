#pragma once
// The two-sample data workbench: the data list and everything that fills,
// edits, stores, exports, prints and leaves it. Written once and run by
// Indiva and Parvia, each with its own values (WorkbenchParams) and its own
// procedures (WorkbenchProgram).

#include <filesystem>
#include <optional>
#include <string>

#include "suite/file_names.hpp"
#include "suite/progress_display.hpp"
#include "suite/save_as.hpp"
#include "suite/status_panels.hpp"
#include "twosample/data_file.hpp"
#include "twosample/data_set.hpp"
#include "twosample/entry_decision.hpp"
#include "twosample/entry_value_rules.hpp"
#include "twosample/paste_parser.hpp"
#include "twosample/workbench_program.hpp"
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

// The program's own values, each required: a workbench built without one
// refuses to start.
struct WorkbenchParams {
  std::string testTitle;                 // UTF-8, e.g. "独立な２標本の差の検定"
  std::filesystem::path dataFolder;      // "Indiva_DAT"
  std::filesystem::path lastFolderFile;  // "SYS_F/I_BAS"
  std::string exportPrefix;              // "Indiva_"
  // The data list print: where the program's title stands and the column
  // heads (UTF-8).
  double dataListTitleX = 0;
  std::string dataListColumnHeads;
  // The squares of the open's reading and list-building phases.
  suite::SquareGeometry openReadingSquares = suite::openSquares;
  suite::SquareGeometry openListSquares = suite::openSquares;
  // Which dots of a chosen file name make save-as refuse it.
  suite::DotRule saveAsDotRule = suite::DotRule::FileName;
  bool minimizeAfterExport = true;  // false: the window is shown again
  // A clear command on a list without a value of the group: the group's
  // count becomes 0 (Indiva), or keeps what it held (Parvia).
  bool clearKeepsCountOfEmptyGroup = false;
};

class Workbench {
 public:
  // Throws std::invalid_argument when a value the workbench needs is empty.
  Workbench(ui::Form& form, DataSet& data, WorkbenchParams params, WorkbenchProgram& program);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // Registers the workbench's event procedures on the form, the program's
  // entry handlers among them.
  void bind();
  // Registers the workbench's entry of values per group: EDIT5 and EDIT6
  // CHANGE and SETFOCUS, LIST1_CLICK, LIST1_DBLCLICK.
  void bindEntryPerGroup();

  // Resets the entry state: "  No." in the row box, both value boxes empty,
  // no row selected, input method off, the focus on the window.
  void FOC();
  // Prints the data list (data_list_print.cpp).
  void BUTTON12_ON();

  // Pasting, saving, opening and exporting: workbench_paste.cpp,
  // workbench_save.cpp, workbench_open.cpp, workbench_export.cpp.
  void BUTTON4_ON();     // paste one column into group A
  void BUTTON5_ON();     // paste one column into group B
  void BUTTON6_ON();     // paste two columns
  void BUTTON7_ON();     // open a data file
  void BUTTON8_ON();     // save as
  void BUTTON11_ON();    // export to a spreadsheet
  SaveResult NAMAE();    // save as
  SaveResult UWAGAKI();  // overwrite the current data file
  // Asks whether to save the changes made since the last new data set, open
  // or save, and saves as answered. True when the caller may go on: there
  // were no changes, the user chose not to save, the save succeeded or there
  // was nothing to save; false on Cancel, a cancelled save dialog or a failed
  // write, so that nothing unsaved is lost.
  bool UnsavedChangesQuestion();
  // The data set as it stands has no unsaved changes (start-up, new data
  // set, open).
  void markUnchanged();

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
  WorkbenchProgram& program() { return program_; }
  ui::Form& form() { return form_; }
  DataSet& data() { return data_; }
  ui::ListBox& list() { return form_.listBox("LIST1"); }

 private:
  void quit();
  // The steps of the open (workbench_open.cpp).
  std::optional<std::filesystem::path> chooseFileToOpen();
  std::optional<DataFileContent> readFileToOpen(const std::filesystem::path& path, suite::ProgressDisplay& progress);
  void replaceDataSet(const std::filesystem::path& path, DataFileContent content, suite::ProgressDisplay& progress);
  void finishOpen();
  void pasteOneColumn(Group group);
  // The data file and the places of its dialogs, for the kit's saves.
  suite::SaveRules saveRules() const;
  suite::SaveContent saveContent();
  Sjis savedBoxes();
  void rememberDataFile(const std::filesystem::path& path);
  void storeNewValue(Group group, const Sjis& typed);
  void correctRow(Group group, int row, const Sjis& typed);
  void refuseEntry(Group group, const Refusal& refusal);

  ui::Form& form_;
  DataSet& data_;
  WorkbenchParams params_;
  WorkbenchProgram& program_;
};

}  // namespace morvane::twosample
