// Start-up of Parvia: the suite version, the window, the counters and the
// folders of the suite under the working directory; and the workbench with
// Parvia's values and procedures.

#include "parvia/layout.hpp"
#include "parvia/paired_entry.hpp"
#include "parvia/paired_open_paste.hpp"
#include "parvia/parvia.hpp"
#include "parvia/texts.hpp"
#include "suite/status_panels.hpp"
#include "suite/suite_folders.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"

namespace morvane::parvia {

namespace {

twosample::WorkbenchParams workbenchParams() {
  twosample::WorkbenchParams params;
  params.testTitle = texts::testTitle;
  params.dataFolder = suite::texts::parviaFolder;
  params.lastFolderFile = "SYS_F/P_BAS";
  params.exportPrefix = "Parvia_";
  params.dataListTitleX = 1600;
  params.dataListColumnHeads = texts::dataListColumnHeads;
  params.openReadingSquares = pairedOpenReadingSquares;
  params.openListSquares = pairedOpenListSquares;
  params.minimizeAfterExport = false;
  return params;
}

}  // namespace

Parvia::Parvia()
    : form_(mainFormLayout()),
      workbench_(form_, state_.data, workbenchParams(), *this),
      entry_(std::make_unique<PairedEntry>(workbench_, state_.data)) {
  bindEvents();
}

Parvia::~Parvia() = default;

int Parvia::run() {
  return ui::RunProgram(form_, [this] { startup(); });
}

void Parvia::startup() {
  state_.suiteVersion = texts::defaultVersion;
  canvas().clear(ui::color::background);
  ui::pause(20);
  workbench_.markUnchanged();
  state_.data.calcAborted = 0;
  // Parvia leaves out the folder of the two-way analysis of variance.
  suite::makeSuiteFolders(suite::texts::dualixFolder);
}

void Parvia::TIMER1_TIMER() { suite::TIMER1_TIMER(form_); }

void Parvia::bindEntryHandlers(twosample::Workbench&) { entry_->bind(); }

void Parvia::MAINFORM_QUERYCLOSE() {
  workbench_.FOC();
  workbench_.MAINFORM_QUERYCLOSE();
}

void Parvia::bindEvents() {
  workbench_.bind();
  form_.on("MAINFORM_START", [this] { MAINFORM_START(); });
  form_.on("MAINFORM_QUERYCLOSE", [this] { MAINFORM_QUERYCLOSE(); });
  form_.on("TIMER1_TIMER", [this] { TIMER1_TIMER(); });
  form_.on("CHECK1_ON", [this] { CHECK1_ON(); });
  form_.on("CHECK2_ON", [this] { CHECK2_ON(); });
  form_.on("BUTTON3_ON", [this] { BUTTON3_ON(); });
  form_.on("BUTTON13_ON", [this] { BUTTON13_ON(); });
}

}  // namespace morvane::parvia
