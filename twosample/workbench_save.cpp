// Saving the data set: save as (the SAVE button and NAMAE), overwriting the
// current data file (UWAGAKI), and the question about unsaved changes that
// the open and the quit ask first.

#include <cctype>

#include "suite/last_folder_file.hpp"
#include "twosample/data_file.hpp"
#include "twosample/file_texts.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_messages.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/file_bytes.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"

namespace morvane::twosample {
namespace {

Sjis trimmedText(ui::Form& form, const char* box) { return text::trim(form.textBox(box).text()); }

// The whole file is made before anything is written, from the boxes and the
// rows as the window shows them.
Sjis dataFileBytes(ui::Form& form, const ui::ListBox& list) {
  return buildDataFile(trimmedText(form, "EDIT10"), trimmedText(form, "EDIT8"), trimmedText(form, "EDIT9"),
                       list.rows());
}

// The new content takes the file's place in one step, so a failure leaves
// the previous file whole; the user is told, and the data set keeps its
// unsaved state.
bool writeDataFile(const std::filesystem::path& path, const Sjis& bytes) {
  try {
    ui::replaceFileBytes(path, bytes);
    return true;
  } catch (const ui::RunError&) {
    ui::Runtime::instance().setBusyPointer(false);
    tell(texts::saveDialogCaption, texts::saveFailed);
    return false;
  }
}

bool isCsvExtension(std::string extension) {
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".csv";
}

bool goesOn(SaveResult result) { return result == SaveResult::Saved || result == SaveResult::NothingToSave; }

}  // namespace

void Workbench::BUTTON8_ON() {
  const ui::FileCommandScope fileCommand;
  FOC();
  form_.setInputMethod(false);
  data_.countA = list().count();
  if (data_.countA == 0) {
    tell("NO DATA", texts::noData);
    return;
  }
  NAMAE();
}

SaveResult Workbench::NAMAE() {
  const ui::FileCommandScope fileCommand;
  data_.countA = list().count();
  if (data_.countA == 0) {
    tell("NO DATA", texts::noData);
    return SaveResult::NothingToSave;
  }
  const Sjis bytes = dataFileBytes(form_, list());
  const Sjis title = trimmedText(form_, "EDIT10");
  for (;;) {
    const auto startFolder = readLastFolder(params_.lastFolderFile, params_.dataFolder);
    const ui::FileDialogRequest request{text::toSjis(texts::saveDialogCaption), text::toSjis(texts::dataFileFilter),
                                        std::filesystem::absolute(startFolder), defaultSaveName(data_.basePath, title)};
    // A Japanese file name may be typed; after a cancel the input method
    // stays as the dialog left it.
    form_.setInputMethod(true);
    const auto chosen = ui::services().fileDialogs->save(request, ui::Runtime::instance().mainWindow());
    if (!chosen) return SaveResult::Cancelled;
    form_.setInputMethod(false);

    const ChosenPath target = withCsvExtension(std::filesystem::absolute(*chosen));
    if (tooManyDots(target.path, params_.saveAsDotRule)) {
      tell(texts::badFileNameCaption, texts::badFileName);
      ui::pause(20);
      continue;
    }
    if (lacksFileName(target.path)) {
      tell(texts::noFileNameCaption, texts::noFileName);
      ui::pause(20);
      continue;
    }
    // The dialog asked about the name it returned; a file of the name with
    // ".CSV" added has not been asked about yet.
    std::error_code ec;
    if (target.extensionAdded && std::filesystem::exists(target.path, ec)) {
      const Sjis question = text::toSjis(texts::replaceAddedName) + displayPath(target.path.filename());
      if (ui::messageBox(question, text::toSjis(texts::saveDialogCaption), ui::Buttons::YesNo, ui::Icon::Question) !=
          ui::Answer::Yes) {
        continue;
      }
    }
    if (!writeDataFile(target.path, bytes)) return SaveResult::Failed;
    rememberDataFile(target.path);
    writeLastFolder(params_.lastFolderFile, target.path.parent_path());
    return SaveResult::Saved;
  }
}

SaveResult Workbench::UWAGAKI() {
  const ui::FileCommandScope fileCommand;
  data_.countA = list().count();
  if (data_.countA == 0) {
    tell("NO DATA", texts::noData);
    return SaveResult::NothingToSave;
  }
  const auto path = dataFilePath();
  if (!writeDataFile(path, dataFileBytes(form_, list()))) return SaveResult::Failed;
  form_.textBox("EDIT7").setText(displayPath(path));
  data_.modifiedCount.reset();
  return SaveResult::Saved;
}

bool Workbench::UnsavedChangesQuestion() {
  if (data_.modifiedCount.value() <= 0) return true;
  if (!text::trim(data_.baseName).empty()) {
    switch (ask(texts::unsavedCaption, texts::unsavedWithName, ui::Buttons::YesNoCancel)) {
      case ui::Answer::Yes:
        return goesOn(UWAGAKI());
      case ui::Answer::No:
        return goesOn(NAMAE());
      default:
        return false;
    }
  }
  if (ask(texts::unsavedCaption, texts::unsavedWithoutName) == ui::Answer::Yes) return goesOn(NAMAE());
  return true;
}

void Workbench::rememberDataFile(const std::filesystem::path& path) {
  const auto withoutExtension = path.parent_path() / nameWithoutExtension(path);
  form_.textBox("EDIT7").setText(displayPath(path));
  data_.baseName = displayPath(withoutExtension.filename());
  data_.basePath = text::trim(displayPath(withoutExtension));
  data_.modifiedCount.reset();
  dataFile_ = path;
}

// The data set names its file by basePath, to which ".CSV" belongs. The
// file it was opened from or saved to is that file, also when its extension
// is written in other letters, as long as basePath still names it.
std::filesystem::path Workbench::dataFilePath() const {
  if (!dataFile_.empty() && isCsvExtension(extensionOf(dataFile_)) &&
      text::trim(displayPath(dataFile_.parent_path() / nameWithoutExtension(dataFile_))) == data_.basePath) {
    return dataFile_;
  }
  return nativePath(data_.basePath + ".CSV");
}

}  // namespace morvane::twosample
