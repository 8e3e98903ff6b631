#pragma once
// Indiva, the test of two independent samples: its main window, its
// program-wide state and its event procedures. The procedures are grouped in
// files by what they do; this class only ties them to the window.

#include <filesystem>

#include "twosample/data_set.hpp"
#include "twosample/workbench.hpp"
#include "ui/form.hpp"

namespace morvane::indiva {

using text::Sjis;

// How the last calculation ended; a results print follows only a completed
// one.
enum class CalculationEnd { None, Refused, Cancelled, Failed, Completed };

// The program-wide variables that outlive one event.
struct ProgramState {
  twosample::DataSet data;
  // The p-values of the last calculation as text, for the printed page.
  Sjis pTextF, pTextStudent, pTextWelch, pTextWilcoxon;
  Sjis suiteVersion;
  CalculationEnd lastCalculation = CalculationEnd::None;
};

class Indiva final : public twosample::WorkbenchProgram {
 public:
  Indiva();
  ~Indiva();
  Indiva(const Indiva&) = delete;
  Indiva& operator=(const Indiva&) = delete;

  // Start-up, then the event wait until the program ends.
  int run();

  // Start-up: the version, the window's background, the counters and the
  // folders, in the working directory.
  void startup();

  // Event procedures.
  void MAINFORM_START();
  void TIMER1_TIMER();
  void BUTTON3_ON();
  void BUTTON13_ON();

  // The calculation of the groups as the data set holds them, with the
  // report drawn on the window.
  void KEISAN() override;

  // The empty results template over the whole results area.
  void SAKUZU() override;
  // The hint boxes that MAINFORM_START draws and a new data set redraws.
  void drawHintPanels() override;

  // Indiva's steps in the workbench's commands (workbench_steps.cpp).
  // The compaction with its guard against an empty list.
  void SOROERU() override;
  // After an open: the template, each group packed, the calculation.
  void openFinalStep() override;
  // A pasted cell that is not a number is emptied; a row left empty is
  // dropped.
  std::optional<twosample::PastedRow> pasteRowStep(const Sjis& cellA, const Sjis& cellB) override;
  // The values are entered per group.
  void bindEntryHandlers(twosample::Workbench& workbench) override;
  void drawCaptionBoxes();

  ui::Form& form() { return form_; }
  twosample::Workbench& workbench() { return workbench_; }
  ui::Canvas& canvas() { return form_.canvas(); }
  ProgramState& state() { return state_; }

 private:
  void bindEvents();

  ui::Form form_;
  ProgramState state_;
  twosample::Workbench workbench_;
};

}  // namespace morvane::indiva
