/*
 * A minimal program for the workbench tests. It has its own form layout and parameters, and it
 * hosts a Workbench bound to its form and data. The procedures the workbench calls append their
 * names to calls so tests can see the order they ran in. SOROERU and openFinalStep pack the list
 * with Compaction. The paste step keeps only numeric cells. start must run after construction so
 * that the procedures are bound before the window shows.
 */
#include "twosample/tests/host_program.hpp"

#include "twosample/compaction.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/drawing_conventions.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::twosample::testing {

using ui::ControlKind;
namespace style = ui::style;

ui::FormSpec hostFormLayout() {
  ui::FormSpec layout;
  layout.caption = hostTitle;
  layout.width = 800;
  layout.height = 600;
  // The names are the ones the workbench and the tests look up, so renaming one here breaks those
  // lookups.
  layout.controls = {
      {ControlKind::ListBox, "LIST1", 10, 120, 280, 360, style::underlined},
      {ControlKind::TextBox, "EDIT2", 10, 490, 60, 25, style::disabled},
      {ControlKind::TextBox, "EDIT3", 70, 95, 100, 23, style::disabled},
      {ControlKind::TextBox, "EDIT4", 170, 95, 120, 23, style::disabled},
      {ControlKind::TextBox, "EDIT5", 70, 490, 100, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT6", 170, 490, 120, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT7", 420, 5, 370, 30, style::disabled | style::multiLine | style::readOnly},
      {ControlKind::TextBox, "EDIT8", 420, 95, 370, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT9", 420, 125, 370, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT10", 420, 65, 370, 27, style::multiLine},
      {ControlKind::Button, "BUTTON1", 10, 550, 280, 30},
      {ControlKind::Button, "BUTTON2", 10, 520, 60, 22},
      {ControlKind::Button, "BUTTON4", 70, 70, 100, 24},
      {ControlKind::Button, "BUTTON5", 170, 70, 120, 24},
      {ControlKind::Button, "BUTTON6", 70, 45, 220, 24},
      {ControlKind::Button, "BUTTON7", 300, 5, 55, 30},
      {ControlKind::Button, "BUTTON8", 360, 5, 55, 30},
      {ControlKind::Button, "BUTTON9", 70, 520, 100, 22},
      {ControlKind::Button, "BUTTON10", 170, 520, 120, 22},
      {ControlKind::Button, "BUTTON11", 300, 560, 160, 30},
      {ControlKind::Button, "BUTTON12", 470, 560, 150, 30},
      {ControlKind::Button, "BUTTON14", 690, 560, 100, 30},
      {ControlKind::Timer, "TIMER1", 0, 0, 0, 0, style::none, 800},
  };
  return layout;
}

WorkbenchParams hostParams() {
  WorkbenchParams params;
  params.testTitle = hostTitle;
  params.dataFolder = hostDataFolder;
  params.lastFolderFile = hostLastFolderFile;
  params.exportPrefix = "Host_";
  params.dataListTitleX = hostTitleX;
  params.dataListColumnHeads = hostColumnHeads;
  return params;
}

// The members are built in declaration order, so form and data exist before workbench takes
// references to them.
HostProgram::HostProgram() : form(hostFormLayout()), workbench(form, data, hostParams(), *this) {}

void HostProgram::start() {
  // Binding comes first, so the procedures are registered before the boxes get their texts and the
  // window shows.
  workbench.bind();
  form.textBox("EDIT2").setText(texts::rowNumberIdle);
  form.textBox("EDIT3").setText(texts::headerA);
  form.textBox("EDIT4").setText(texts::headerB);
  form.show();
  form.bringToFront();
}

void HostProgram::SAKUZU() {
  calls.push_back("SAKUZU");
  // Drawing the panel puts a mark on the canvas, so a test can see that a redraw happened and not
  // only that it was recorded.
  ui::filledFrame3D(form.canvas(), 300, 65, 790, 540);
}

void HostProgram::SOROERU() {
  calls.push_back("SOROERU");
  // The flag is cleared on every call and set to 1 only when the list is empty, after the message
  // box. Compaction then does not run.
  data.calcAborted = 0;
  auto& list = form.listBox("LIST1");
  if (list.count() == 0) {
    ui::messageBox(text::toSjis(texts::noData), "NO DATA");
    data.calcAborted = 1;
    return;
  }
  Compaction(list, data);
}

void HostProgram::KEISAN() { calls.push_back("KEISAN"); }

void HostProgram::drawHintPanels() { calls.push_back("drawHintPanels"); }

void HostProgram::openFinalStep() {
  calls.push_back("openFinalStep");
  // Unlike SOROERU, this step packs the list without checking for an empty one.
  Compaction(form.listBox("LIST1"), data);
}

std::optional<PastedRow> HostProgram::pasteRowStep(const Sjis& cellA, const Sjis& cellB) {
  return keepNumericCells(cellA, cellB);
}

// Entry handlers are bound separately for each group.
void HostProgram::bindEntryHandlers(Workbench& w) { w.bindEntryPerGroup(); }

}  // namespace morvane::twosample::testing
