#include "suite/save_as.hpp"

#include "suite/eof_marker.hpp"
#include "suite/last_folder_file.hpp"
#include "suite/texts.hpp"
#include "ui/file_bytes.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::suite {
namespace {

void tell(const char* caption, const Sjis& message) { ui::messageBox(message, text::toSjis(caption)); }
void tell(const char* caption, const char* message) { tell(caption, text::toSjis(message)); }

ui::Answer ask(const char* caption, const Sjis& question, ui::Buttons buttons = ui::Buttons::YesNo) {
  return ui::messageBox(question, text::toSjis(caption), buttons, ui::Icon::Question);
}

// The new content takes the file's place in one step, so a failure leaves
// the previous file whole; the user is told, and the data keep their
// unsaved state.
bool writeDataFile(const std::filesystem::path& path, Sjis bytes) {
  EofMarkerStrip(bytes);
  try {
    ui::replaceFileBytes(path, bytes);
    return true;
  } catch (const ui::RunError&) {
    ui::Runtime::instance().setBusyPointer(false);
    tell(texts::saveDialogCaption, texts::saveFailed);
    return false;
  }
}

// A failed write or a cancelled dialog keeps the window as it is, with
// everything unsaved still there. A save refused for having nothing to save
// lets the caller go on after its message: no file can be written without
// data, so nothing a file could hold is lost, and otherwise a window whose
// data were all deleted could be neither left nor given another file.
bool goesOn(SaveResult result) { return result == SaveResult::Saved || result == SaveResult::NothingToSave; }

enum class NameCheck { Accepted, Refused, NotReplaced };

// The name rules after the dialog; a refusal has been told.
NameCheck checkChosenName(const ChosenPath& target, DotRule dotRule) {
  if (tooManyDots(target.path, dotRule)) {
    tell(texts::badFileNameCaption, texts::badFileName);
    ui::pause(20);
    return NameCheck::Refused;
  }
  if (lacksFileName(target.path)) {
    tell(texts::noFileNameCaption, texts::noFileName);
    ui::pause(20);
    return NameCheck::Refused;
  }
  // The dialog asked about the name it returned; a file of the name without
  // its trailing blanks or with ".CSV" added has not been asked about yet.
  std::error_code ec;
  if (target.changed && std::filesystem::exists(target.path, ec) &&
      ask(texts::saveDialogCaption, text::toSjis(texts::replaceAddedName) + displayPath(target.path.filename())) !=
          ui::Answer::Yes) {
    return NameCheck::NotReplaced;
  }
  return NameCheck::Accepted;
}

}  // namespace

SaveResult NAMAE(ui::Form& form, const SaveRules& rules, const SaveContent& content, FileState& file,
                 ui::TextBox& pathBox) {
  const ui::FileCommandScope fileCommand;
  if (content.nothingToSave) {
    tell(texts::noDataCaption, texts::noData);
    return SaveResult::NothingToSave;
  }
  for (;;) {
    const auto startFolder = readLastFolder(rules.lastFolderFile, rules.dataFolder);
    const ui::FileDialogRequest request{text::toSjis(texts::saveDialogCaption), text::toSjis(texts::dataFileFilter),
                                        std::filesystem::absolute(startFolder),
                                        defaultSaveName(file.basePath, content.title)};
    // A Japanese file name may be typed; after a cancel the input method
    // stays as the dialog left it.
    form.setInputMethod(true);
    const auto chosen = ui::services().fileDialogs->save(request, ui::Runtime::instance().mainWindow());
    if (!chosen) return SaveResult::Cancelled;
    form.setInputMethod(false);

    const ChosenPath target = withCsvExtension(std::filesystem::absolute(*chosen));
    if (checkChosenName(target, rules.dotRule) != NameCheck::Accepted) continue;
    if (!writeDataFile(target.path, content.bytes)) return SaveResult::Failed;
    file.remember(target.path);
    file.markUnchanged(content.boxes);
    pathBox.setText(displayPath(target.path));
    writeLastFolder(rules.lastFolderFile, target.path.parent_path());
    return SaveResult::Saved;
  }
}

SaveResult UWAGAKI(const SaveContent& content, FileState& file, ui::TextBox& pathBox) {
  const ui::FileCommandScope fileCommand;
  if (content.nothingToSave) {
    tell(texts::noDataCaption, texts::noData);
    return SaveResult::NothingToSave;
  }
  const auto path = file.overwritePath();
  if (!writeDataFile(path, content.bytes)) return SaveResult::Failed;
  pathBox.setText(displayPath(path));
  file.markUnchanged(content.boxes);
  return SaveResult::Saved;
}

bool UnsavedChangesQuestion(const FileState& file, const std::function<Sjis()>& boxesNow,
                            const std::function<SaveResult()>& overwrite, const std::function<SaveResult()>& saveAs) {
  if (!file.hasUnsavedChanges(boxesNow)) return true;
  if (!text::trim(file.baseName).empty()) {
    switch (ask(texts::unsavedCaption, text::toSjis(texts::unsavedWithName), ui::Buttons::YesNoCancel)) {
      case ui::Answer::Yes:
        return goesOn(overwrite());
      case ui::Answer::No:
        return goesOn(saveAs());
      default:
        return false;
    }
  }
  if (ask(texts::unsavedCaption, text::toSjis(texts::unsavedWithoutName)) == ui::Answer::Yes) return goesOn(saveAs());
  return true;
}

std::optional<std::filesystem::path> chooseFileToOpen(const SaveRules& rules) {
  const auto startFolder = readLastFolder(rules.lastFolderFile, rules.dataFolder);
  const ui::FileDialogRequest request{text::toSjis(texts::openDialogCaption),
                                      text::toSjis(texts::dataFileFilter),
                                      std::filesystem::absolute(startFolder),
                                      {}};
  const auto chosen = ui::services().fileDialogs->open(request, ui::Runtime::instance().mainWindow());
  if (!chosen) return std::nullopt;
  const auto path = std::filesystem::absolute(*chosen);
  try {
    ui::readFileBytes(path, 0);  // a file that vanished or cannot be read ends here
  } catch (const ui::RunError& e) {
    throw UnreadableChoice(e.number());
  }
  const std::string extension = extensionOf(path);
  ui::pause(100);
  if (isRefusedExtension(extension)) {
    ui::messageBeep();
    return std::nullopt;
  }
  writeLastFolder(rules.lastFolderFile, path.parent_path());
  if (text::trim(extension).empty()) return std::nullopt;
  return path;
}

}  // namespace morvane::suite
