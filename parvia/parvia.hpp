#pragma once
// Parvia, the test of two paired samples: its main window, its program-wide
// state and its event procedures. The procedures are grouped in files by
// what they do; this class only ties them to the window and the workbench.

#include <memory>

#include "parvia/input_mode.hpp"
#include "twosample/data_set.hpp"
#include "twosample/workbench.hpp"
#include "ui/form.hpp"

namespace morvane::parvia {

using text::Sjis;

class PairedEntry;

// How the last calculation ended: the results print prints a completed one
// and one stopped at t = 0 only.
enum class CalculationEnd { None, Refused, Cancelled, Failed, StoppedAtZeroT, Completed };

// The program-wide variables that outlive one event.
struct ProgramState {
  // Its inputMode holds the text of the input mode file ("0" or "1").
  twosample::DataSet data;
  Sjis suiteVersion;
  // The p-values of the last calculation as text, for the printed page.
  Sjis pTextPairedT, pTextSignedRank;
  CalculationEnd lastCalculation = CalculationEnd::None;
};

class Parvia final : public twosample::WorkbenchProgram {
 public:
  Parvia();
  ~Parvia();
  Parvia(const Parvia&) = delete;
  Parvia& operator=(const Parvia&) = delete;

  // Start-up, then the event wait until the program ends.
  int run();

  // Start-up: the version, the window's background, the counters and the
  // folders, in the working directory.
  void startup();

  // Event procedures of the window (main_window.cpp, startup.cpp).
  void MAINFORM_START();
  void MAINFORM_QUERYCLOSE();
  void TIMER1_TIMER();

  // The input mode check boxes (input_mode_choice.cpp).
  void CHECK1_ON();
  void CHECK2_ON();
  InputMode inputMode() const { return inputModeOf(state_.data.inputMode); }

  // The calculation request and the compaction before export and print
  // (calculation_request.cpp): both keep the list's pairs only.
  void BUTTON3_ON();
  void SOROERU() override;
  // After an open filled the list: its pairs only, then the calculation;
  // the two-column paste keeps rows of two numbers (paired_open_paste.cpp).
  void openFinalStep() override;
  std::optional<twosample::PastedRow> pasteRowStep(const Sjis& cellA, const Sjis& cellB) override;
  // The paired entry's handlers of the value boxes and the list.
  void bindEntryHandlers(twosample::Workbench& workbench) override;

  // The calculation of the pairs as the data set holds them, with the
  // report drawn on the window (calculation.cpp).
  void KEISAN() override;
  // The calculation again, then its results on paper (results_print.cpp).
  void BUTTON13_ON();

  // The empty results template over the whole results area
  // (results_template.cpp).
  void SAKUZU() override;
  void drawHintPanels() override;

  ui::Form& form() { return form_; }
  twosample::Workbench& workbench() { return workbench_; }
  PairedEntry& entry() { return *entry_; }
  ui::Canvas& canvas() { return form_.canvas(); }
  ProgramState& state() { return state_; }

 private:
  void bindEvents();
  void chooseInputMode(InputMode mode);
  void showInputMode();

  ui::Form form_;
  ProgramState state_;
  twosample::Workbench workbench_;
  std::unique_ptr<PairedEntry> entry_;
};

}  // namespace morvane::parvia
