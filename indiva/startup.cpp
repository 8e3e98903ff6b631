// Start-up of Indiva: the suite version, the window, the counters and the
// folders of the suite under the working directory.

#include "indiva/indiva.hpp"
#include "indiva/layout.hpp"
#include "indiva/texts.hpp"
#include "suite/status_panels.hpp"
#include "suite/suite_folders.hpp"
#include "suite/texts.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::indiva {

namespace {
// Settings of the shared two-sample workbench for Indiva: the title, the data folder, the file
// under SYS_F that holds the last folder, the export name prefix, the list column heads and the x
// of the list title.
twosample::WorkbenchParams workbenchParams() {
  twosample::WorkbenchParams params;
  params.testTitle = texts::testTitle;
  params.dataFolder = suite::texts::indivaFolder;
  params.lastFolderFile = "SYS_F/I_BAS";
  params.exportPrefix = "Indiva_";
  params.dataListTitleX = 1650;
  params.dataListColumnHeads = texts::dataListColumnHeads;
  return params;
}
}  // namespace

// Events are bound in the body, after workbench_ is built, because bindEvents first calls
// workbench_.bind().
Indiva::Indiva() : form_(mainFormLayout()), workbench_(form_, state_.data, workbenchParams(), *this) { bindEvents(); }

Indiva::~Indiva() = default;

int Indiva::run() {
  return ui::RunProgram(form_, [this] { startup(); });
}

// Reads the suite version before clearing the canvas. It then resets input mode, the changed mark
// and calcAborted to their start values, and creates the suite folders last.
void Indiva::startup() {
  ui::pause(20);
  state_.suiteVersion = suite::readSuiteVersion();
  ui::pause(20);
  canvas().clear(ui::color::background);
  ui::pause(20);
  state_.data.inputMode = "1";
  workbench_.markUnchanged();
  state_.data.calcAborted = 0;
  suite::makeSuiteFolders();
}

void Indiva::TIMER1_TIMER() { suite::TIMER1_TIMER(form_); }

// The workbench binds its own events first. Indiva then adds its four handlers for the start
// event, the timer and two buttons.
void Indiva::bindEvents() {
  workbench_.bind();
  form_.on("MAINFORM_START", [this] { MAINFORM_START(); });
  form_.on("TIMER1_TIMER", [this] { TIMER1_TIMER(); });
  form_.on("BUTTON3_ON", [this] { BUTTON3_ON(); });
  form_.on("BUTTON13_ON", [this] { BUTTON13_ON(); });
}

}  // namespace morvane::indiva
