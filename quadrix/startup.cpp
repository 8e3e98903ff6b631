// Start-up of Quadrix and the window's life: the version, the window, the
// counters and the folders; the first event; the timer; quitting.

#include "quadrix/layout.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/texts.hpp"
#include "suite/return_to_menu.hpp"
#include "suite/status_panels.hpp"
#include "suite/suite_folders.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::quadrix {

using namespace ui;

Quadrix::Quadrix() : form_(mainFormLayout()) {
  bindEvents();
  // A count box holds one number: a copied column pasted or dropped into it
  // gives its first line, never lines run together into one count.
  for (const char* box : countBoxes) form_.textBox(box).setOneLinePaste(true);
}

Quadrix::~Quadrix() = default;

int Quadrix::run() {
  auto& runtime = Runtime::instance();
  runtime.setErrorHandler(ProgramErrorHandler);
  return runtime.run([this] { startup(); }, [this] { form_.fire("MAINFORM_START"); });
}

void Quadrix::startup() {
  state_.suiteVersion = text::toSjis(texts::defaultVersion);
  canvas().clear(color::background);
  pause(20);
  markUnchanged();
  state_.calcAborted = 0;
  suite::makeSuiteFolders();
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

void Quadrix::TIMER1_TIMER() { suite::TIMER1_TIMER(form_); }

// The quit question, the question about unsaved changes, then the end by
// way of the menu; either question can keep the program running.
void Quadrix::quitFlow() {
  FOC();
  suite::QuitToMenu(text::toSjis(texts::testTitle), [this] { return unsavedChangesQuestion(); });
}

void Quadrix::MAINFORM_QUERYCLOSE() { quitFlow(); }

void Quadrix::BUTTON8_ON() { quitFlow(); }

void Quadrix::bindEvents() {
  form_.on("MAINFORM_START", [this] { MAINFORM_START(); });
  form_.on("MAINFORM_QUERYCLOSE", [this] { MAINFORM_QUERYCLOSE(); });
  form_.on("MAINFORM_CLICK", [this] { MAINFORM_CLICK(); });
  form_.on("TIMER1_TIMER", [this] { TIMER1_TIMER(); });
  form_.on("BUTTON1_ON", [this] { BUTTON1_ON(); });
  form_.on("BUTTON2_ON", [this] { BUTTON2_ON(); });
  form_.on("BUTTON3_ON", [this] { BUTTON3_ON(); });
  form_.on("BUTTON4_ON", [this] { BUTTON4_ON(); });
  form_.on("BUTTON9_ON", [this] { BUTTON9_ON(); });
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
