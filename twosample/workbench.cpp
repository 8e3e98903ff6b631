/*
 * Builds the workbench and connects it to the form: the constructor refuses empty required values,
 * bind registers the commands, the title and description handlers and the program's entry
 * handlers, and FOC resets the entry state. The handlers capture this, so the workbench must
 * outlive the form's use of them.
 */
#include "twosample/workbench.hpp"

#include <stdexcept>
#include <string>

#include "twosample/workbench_texts.hpp"
#include "ui/services.hpp"

namespace morvane::twosample {

namespace {

// A program that leaves out one of its values would show, write or read the
// wrong thing only later, far from the cause.
void requireValues(const WorkbenchParams& p) {
  // The checks stop at the first empty value, and the exception names it; dataListTitleX and the
  // other defaulted fields are not checked.
  const auto require = [](bool given, const char* what) {
    if (!given) throw std::invalid_argument(std::string("workbench value missing: ") + what);
  };
  require(!p.testTitle.empty(), "testTitle");
  require(!p.dataFolder.empty(), "dataFolder");
  require(!p.lastFolderFile.empty(), "lastFolderFile");
  require(!p.exportPrefix.empty(), "exportPrefix");
  require(!p.dataListColumnHeads.empty(), "dataListColumnHeads");
}

}  // namespace

Workbench::Workbench(ui::Form& form, DataSet& data, WorkbenchParams params, WorkbenchProgram& program)
    : form_(form), data_(data), params_(std::move(params)), program_(program) {
  // The moved params_ is checked, so a throw here means no workbench is constructed.
  requireValues(params_);
}

void Workbench::bind() {
  form_.on("MAINFORM_CLICK", [this] { FOC(); });
  // The input method goes off before FOC, which turns it off again and puts the focus on the
  // window.
  form_.on("BUTTON2_ON", [this] {
    form_.setInputMethod(false);
    FOC();
  });
  form_.on("BUTTON12_ON", [this] { BUTTON12_ON(); });
  form_.on("BUTTON4_ON", [this] { BUTTON4_ON(); });
  form_.on("BUTTON5_ON", [this] { BUTTON5_ON(); });
  form_.on("BUTTON6_ON", [this] { BUTTON6_ON(); });
  form_.on("BUTTON7_ON", [this] { BUTTON7_ON(); });
  form_.on("BUTTON8_ON", [this] { BUTTON8_ON(); });
  form_.on("BUTTON11_ON", [this] { BUTTON11_ON(); });

  program_.bindEntryHandlers(*this);
  // A value box holds one value: a copied column pasted into it gives its
  // first line, never lines run together into one number.
  form_.textBox("EDIT5").setOneLinePaste(true);
  form_.textBox("EDIT6").setOneLinePaste(true);

  form_.on("EDIT10_CHANGE", [this] { TitleChange(); });
  form_.on("EDIT8_CHANGE", [this] { DescriptionChange(Group::A); });
  form_.on("EDIT9_CHANGE", [this] { DescriptionChange(Group::B); });
  for (const char* box : {"EDIT8_SETFOCUS", "EDIT9_SETFOCUS", "EDIT10_SETFOCUS"}) {
    form_.on(box, [this] { DescriptionSetFocus(); });
  }

  form_.on("BUTTON1_ON", [this] { BUTTON1_ON(); });
  form_.on("BUTTON14_ON", [this] { BUTTON14_ON(); });
  form_.on("MAINFORM_QUERYCLOSE", [this] { MAINFORM_QUERYCLOSE(); });
  form_.on("BUTTON9_ON", [this] { ClearGroup(Group::A); });
  form_.on("BUTTON10_ON", [this] { ClearGroup(Group::B); });
}

void Workbench::bindEntryPerGroup() {
  form_.on("EDIT5_CHANGE", [this] { ValueBoxChange(Group::A); });
  form_.on("EDIT6_CHANGE", [this] { ValueBoxChange(Group::B); });
  form_.on("EDIT5_SETFOCUS", [this] { ValueBoxSetFocus(Group::A); });
  form_.on("EDIT6_SETFOCUS", [this] { ValueBoxSetFocus(Group::B); });
  form_.on("LIST1_CLICK", [this] { LIST1_CLICK(); });
  form_.on("LIST1_DBLCLICK", [this] { LIST1_DBLCLICK(); });
}

void Workbench::FOC() {
  form_.textBox("EDIT2").setText(texts::rowNumberIdle);
  form_.textBox("EDIT5").setText("");
  form_.textBox("EDIT6").setText("");
  // The selection is cleared only when the list has rows; with no row selected, a value typed in
  // EDIT5 or EDIT6 becomes a new value rather than a correction.
  if (list().count() > 0) list().setSelectedRow(-1);
  form_.setInputMethod(false);
  form_.focusWindow();
}

}  // namespace morvane::twosample
