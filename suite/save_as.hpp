#pragma once
// Saving a program's data file: the save as (NAMAE) with its dialog and its
// rules for the name, the overwrite of the current file (UWAGAKI), and the
// question about unsaved changes that an open and a quit ask first. The
// program gives the whole file's bytes and whether there is anything to
// save; the kit writes them in one step, so a failure leaves the previous
// file whole.

#include <filesystem>
#include <functional>

#include "suite/file_names.hpp"
#include "suite/file_state.hpp"
#include "ui/form.hpp"
#include "ui/run_error.hpp"

namespace morvane::suite {

// How a save ended.
enum class SaveResult { Saved, NothingToSave, Cancelled, Failed };

// A program's places for its data files.
struct SaveRules {
  std::filesystem::path dataFolder;      // "Indiva_DAT": where the dialogs start at first
  std::filesystem::path lastFolderFile;  // "SYS_F/I_BAS"
  DotRule dotRule = DotRule::FileName;   // where the "." characters of a name are counted
};

// What one save writes, taken from the window before any dialog.
struct SaveContent {
  bool nothingToSave = false;  // "NO DATA" and nothing written
  Sjis bytes;                  // the whole file
  Sjis title;                  // trimmed: the offered name when there is no current file
  // What the file takes from the boxes (title, descriptions, names, ...) as
  // one text: typing into them counts no change, so the question about
  // unsaved changes compares this text with the one last saved.
  Sjis boxes;
};

// Save as: the dialog starts in the last folder with the offered name, and
// comes back after a name with more than one "." or without a name; a name
// without ".csv" or ".CSV" gets ".CSV", and a file of that new name is
// replaced only after a question. The saved file becomes the current one,
// its path shown in `pathBox`, its folder remembered.
SaveResult NAMAE(ui::Form& form, const SaveRules& rules, const SaveContent& content, FileState& file,
                 ui::TextBox& pathBox);

// Overwrites the current data file without a dialog.
SaveResult UWAGAKI(const SaveContent& content, FileState& file, ui::TextBox& pathBox);

// Asks whether to save the changes made since the last new data set, open
// or save (counted, or text typed into a box a save writes: `boxesNow` is
// SaveContent::boxes as it would be now), and saves as answered. True when
// the caller may go on: there were no changes, the user chose not to save,
// the save succeeded or there was nothing to save ("NO DATA"); false on
// Cancel and when a save that could have kept the data did not happen (a
// cancelled save dialog, a refused name, a failed write), so that nothing
// unsaved is lost.
bool UnsavedChangesQuestion(const FileState& file, const std::function<Sjis()>& boxesNow,
                            const std::function<SaveResult()>& overwrite, const std::function<SaveResult()>& saveAs);

// The run-time error of a chosen file that cannot be opened for reading (no
// permission, a folder): handled as any other, unless a program tells it
// apart from a failure of its last-folder file.
class UnreadableChoice : public ui::RunError {
 public:
  using ui::RunError::RunError;
};

// The open dialog, from the last folder: the chosen file, or none when the
// dialog was cancelled, the file's kind is refused (a beep) or it has no
// extension. The folder of a file that is not refused is remembered.
std::optional<std::filesystem::path> chooseFileToOpen(const SaveRules& rules);

}  // namespace morvane::suite
