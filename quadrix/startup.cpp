// Start-up of Quadrix and the window's life: the version, the window, the
// counters and the folders; the first event; the timer; quitting.

#include <array>

#include "quadrix/layout.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/texts.hpp"
#include "suite/status_panels.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/quit_question.hpp"
#include "ui/record_file.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

// Made in this order when missing, by every program of the suite.
constexpr std::array suiteFolders = {"SYS_F",       "Indiva_DAT", "Parvia_DAT", "Quadrix_DAT",
                                     "Singlix_DAT", "Dualx_DAT",  "EXPORT_F"};

void returnToMenu() {
  emptyClipboard();
  auto& runtime = Runtime::instance();
  runtime.setBusyPointer(true);
  pause(200);
  runtime.setBusyPointer(false);
  startSuiteProgram("Menivo");
  runtime.end();
}

}  // namespace

Quadrix::Quadrix() : form_(mainFormLayout()) { bindEvents(); }

Quadrix::~Quadrix() = default;

int Quadrix::run() {
  auto& runtime = Runtime::instance();
  runtime.setErrorHandler(ProgramErrorHandler);
  return runtime.run([this] { startup(); }, [this] { form_.fire("MAINFORM_START"); });
}

void Quadrix::startup() {
  state_.suiteVersion = text::toSjis(texts::suiteVersion);
  canvas().clear(color::background);
  pause(20);
  state_.modifiedCount = 0;
  state_.calcAborted = 0;
  for (const char* folder : suiteFolders) {
    if (!folderExists(folder)) makeFolder(folder);
  }
}

void Quadrix::MAINFORM_START() {
  form_.setInputMethod(false);
  for (std::size_t i = 0; i < controlFaceCount; ++i) {
    const ControlFace& f = controlFaces[i];
    Control& control = form_.control(f.name);
    control.setFont({face::mincho, f.size});
    if (f.text == nullptr) continue;
    if (f.name[0] == 'B') {
      form_.button(f.name).setCaption(text::toSjis(f.text));
    } else {
      form_.textBox(f.name).setText(text::toSjis(f.text));
    }
  }
  form_.textBox("EDIT32").setColors(color::grey, color::background);
  for (const char* box : displayBoxes) form_.textBox(box).setColors(color::black, color::background);
  SAKUZU();
  canvas().setFont({face::mincho, 16});
  ResultHeadings();
  form_.show();
  form_.bringToFront();
}

void Quadrix::TIMER1_TIMER() {
  suite::ResetStatusPanels(canvas());
  form_.timer("TIMER1").setTimerEnabled(false);
}

// The quit question, then the end by way of the menu; false when the user
// keeps the program.
bool Quadrix::quitFlow() {
  FOC();
  if (askQuit(text::toSjis(texts::testTitle)) != Answer::Yes) return false;
  returnToMenu();
  return true;
}

void Quadrix::MAINFORM_QUERYCLOSE() { quitFlow(); }

void Quadrix::BUTTON8_ON() { quitFlow(); }

void Quadrix::bindEvents() {
  form_.on("MAINFORM_START", [this] { MAINFORM_START(); });
  form_.on("MAINFORM_QUERYCLOSE", [this] { MAINFORM_QUERYCLOSE(); });
  form_.on("MAINFORM_CLICK", [this] { MAINFORM_CLICK(); });
  form_.on("TIMER1_TIMER", [this] { TIMER1_TIMER(); });
  form_.on("BUTTON3_ON", [this] { BUTTON3_ON(); });
  form_.on("BUTTON5_ON", [this] { BUTTON5_ON(); });
  form_.on("BUTTON7_ON", [this] { BUTTON7_ON(); });
  form_.on("BUTTON8_ON", [this] { BUTTON8_ON(); });
  for (const auto& name : nameBoxes) {
    form_.on(std::string(name.box) + "_CHANGE", [this, box = name.box] { nameEntered(box); });
    form_.on(std::string(name.box) + "_SETFOCUS", [this, box = name.box] { textBoxFocused(box); });
  }
  for (const char* box : countBoxes) {
    form_.on(std::string(box) + "_CHANGE", [this, box] { countEntered(box); });
    form_.on(std::string(box) + "_SETFOCUS", [this, box] { textBoxFocused(box); });
  }
}

}  // namespace morvane::quadrix
