// Saving the data set: save as (the SAVE button and NAMAE), overwriting the
// current data file (UWAGAKI), and the question about unsaved changes that
// the open and the quit ask first. The kit does the saving; the workbench
// gives it the data file made from the window.

#include "suite/texts.hpp"
#include "twosample/data_file.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_messages.hpp"
#include "ui/program_error_handler.hpp"

namespace morvane::twosample {
namespace {

Sjis trimmedText(ui::Form& form, const char* box) { return text::trim(form.textBox(box).text()); }

}  // namespace

void Workbench::BUTTON8_ON() {
  const ui::FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  data_.countA = list().count();
  if (data_.countA == 0) {
    tell(suite::texts::noDataCaption, suite::texts::noData);
    return;
  }
  NAMAE();
}

suite::SaveRules Workbench::saveRules() const {
  return {params_.dataFolder, params_.lastFolderFile, params_.saveAsDotRule};
}

// The whole file is made before any dialog, from the boxes and the rows as
// the window shows them.
suite::SaveContent Workbench::saveContent() {
  data_.countA = list().count();
  const Sjis title = trimmedText(form_, "EDIT10");
  return {data_.countA == 0,
          buildDataFile(title, trimmedText(form_, "EDIT8"), trimmedText(form_, "EDIT9"), list().rows()), title,
          savedBoxes()};
}

// The rows change only by commands that count as changes; the title and
// descriptions also by typing.
Sjis Workbench::savedBoxes() {
  return trimmedText(form_, "EDIT10") + "\r\n" + trimmedText(form_, "EDIT8") + "\r\n" + trimmedText(form_, "EDIT9");
}

SaveResult Workbench::NAMAE() { return suite::NAMAE(form_, saveRules(), saveContent(), data_, form_.textBox("EDIT7")); }

SaveResult Workbench::UWAGAKI() { return suite::UWAGAKI(saveContent(), data_, form_.textBox("EDIT7")); }

bool Workbench::UnsavedChangesQuestion() {
  return suite::UnsavedChangesQuestion(
      data_, [this] { return savedBoxes(); }, [this] { return UWAGAKI(); }, [this] { return NAMAE(); });
}

void Workbench::markUnchanged() { data_.markUnchanged(savedBoxes()); }

void Workbench::rememberDataFile(const std::filesystem::path& path) {
  form_.textBox("EDIT7").setText(suite::displayPath(path));
  data_.remember(path);
}

}  // namespace morvane::twosample
