#pragma once
// The two-sample data workbench: the data list and everything that fills,
// edits, stores, exports, prints and leaves it. Written once and run by
// Indiva and Parvia, each with its own parameters and its own drawing,
// compaction and calculation procedures.

#include <filesystem>
#include <functional>
#include <string>

#include "twosample/data_set.hpp"
#include "ui/form.hpp"

namespace morvane::twosample {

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

  const WorkbenchParams& params() const { return params_; }
  ui::Form& form() { return form_; }
  DataSet& data() { return data_; }
  ui::ListBox& list() { return form_.listBox("LIST1"); }

 private:
  ui::Form& form_;
  DataSet& data_;
  WorkbenchParams params_;
};

}  // namespace morvane::twosample
