#pragma once
// Quadrix, the test of a 2x2 contingency table: its main window, its
// program-wide state and its event procedures. The procedures are grouped in
// files by what they do; this class only ties them to the window.

#include <array>

#include "stats/contingency_table.hpp"
#include "suite/file_state.hpp"
#include "suite/save_as.hpp"
#include "ui/form.hpp"

namespace morvane::quadrix {

using text::Sjis;

// How the last calculation ended; the results print follows only a
// completed one.
enum class CalculationEnd { None, Refused, Cancelled, Failed, Completed };

// The program-wide variables that outlive one event.
struct ProgramState {
  Sjis suiteVersion;
  // The current data file and the changes since the last new table, open
  // or save.
  suite::FileState file;
  int calcAborted = 0;
  // The chi-square p-value of the last calculation as text, for the page.
  Sjis pTextChiSquare;
  CalculationEnd lastCalculation = CalculationEnd::None;
};

class Quadrix {
 public:
  Quadrix();
  ~Quadrix();
  Quadrix(const Quadrix&) = delete;
  Quadrix& operator=(const Quadrix&) = delete;

  // Start-up, then the event wait until the program ends.
  int run();
  // Start-up: the version, the window's background, the counters and the
  // folders, in the working directory.
  void startup();

  // Window events.
  void MAINFORM_START();
  void MAINFORM_QUERYCLOSE();
  void MAINFORM_CLICK();
  void TIMER1_TIMER();
  void BUTTON8_ON();

  // Table entry.
  void nameEntered(const char* box);
  void countEntered(const char* box);
  void textBoxFocused(const char* box);
  void FOC();
  void BUTTON7_ON();

  // Template and clearing.
  void SAKUZU();
  void ResultHeadings();
  void KEISAN_KESU();
  void KEKKA_KESU();

  // Files: saving, opening, the question about unsaved changes.
  void BUTTON2_ON();
  suite::SaveResult UWAGAKI();
  suite::SaveResult NAMAE();
  suite::SaveContent saveContent();
  bool unsavedChangesQuestion();
  // The table as it stands has no unsaved changes (start-up, new table, open).
  void markUnchanged();
  void BUTTON1_ON();

  // Paste and export.
  void BUTTON9_ON();
  void BUTTON4_ON();

  // Calculation and printing.
  void BUTTON3_ON();
  void KEISAN();
  void BUTTON5_ON();
  void ResetTestResult();

  // The four counts as every reader of the table takes them (countValue).
  stats::Table2x2 tableFromBoxes();

  ui::Form& form() { return form_; }
  ui::Canvas& canvas() { return form_.canvas(); }
  ProgramState& state() { return state_; }

 private:
  void bindEvents();
  void quitFlow();
  bool acceptsCounts();
  void refuse();
  void fillTotals(const stats::Table2x2& table);
  // The ten fields of the table from their boxes, trimmed, and into them,
  // the labels following the names.
  std::array<Sjis, 10> tableFields();
  void showTable(const std::array<Sjis, 10>& fields);

  ui::Form form_;
  ProgramState state_;
};

}  // namespace morvane::quadrix
