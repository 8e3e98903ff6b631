#pragma once
// The smallest program on the workbench: its own window with the controls
// the workbench drives, its own values, and procedures that record that
// they ran. What the workbench does is seen apart from any program's
// template, calculation or report.

#include <string>
#include <vector>

#include "twosample/workbench.hpp"
#include "ui/form.hpp"

namespace morvane::twosample::testing {

using text::Sjis;

inline constexpr const char* hostTitle = "試験用の検定";
inline constexpr const char* hostDataFolder = "Host_DAT";
inline constexpr const char* hostLastFolderFile = "SYS_F/H_BAS";
inline constexpr const char* hostColumnHeads = "   No.    A group   B group";
inline constexpr double hostTitleX = 1600;

ui::FormSpec hostFormLayout();
WorkbenchParams hostParams();

class HostProgram final : public WorkbenchProgram {
 public:
  HostProgram();

  // Registers the workbench's procedures, sets the row and column boxes
  // and shows the window.
  void start();

  // Each records its name. SAKUZU also draws, so that a redraw shows on the
  // canvas; SOROERU and the open's last step pack the list as a compaction
  // does, refusing an empty list; the two-column paste keeps numeric cells.
  void SAKUZU() override;
  void SOROERU() override;
  void KEISAN() override;
  void drawHintPanels() override;
  void openFinalStep() override;
  std::optional<PastedRow> pasteRowStep(const Sjis& cellA, const Sjis& cellB) override;
  void bindEntryHandlers(Workbench& workbench) override;

  ui::Form form;
  DataSet data;
  Workbench workbench;
  std::vector<std::string> calls;
};

}  // namespace morvane::twosample::testing
