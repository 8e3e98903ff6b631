/*
 * Keeps the current data file's names and decides whether the data in memory are unsaved. remember
 * and markUnchanged both reset the change count. hasUnsavedChanges compares the boxes' text only
 * once markUnchanged has stored one; until then only counted changes show.
 */
#include "suite/file_state.hpp"

#include "suite/file_names.hpp"
#include "suite/texts.hpp"

namespace morvane::suite {

void FileState::remember(const std::filesystem::path& path) {
  const auto withoutExtension = path.parent_path() / nameWithoutExtension(path);
  baseName = displayPath(withoutExtension.filename());
  basePath = text::trim(displayPath(withoutExtension));
  modifiedCount.reset();
  dataFile = path;
}

void FileState::markUnchanged(Sjis boxesNow) {
  modifiedCount.reset();
  unchangedBoxes = std::move(boxesNow);
}

bool FileState::hasUnsavedChanges(const std::function<Sjis()>& boxesNow) const {
  if (modifiedCount.value() > 0) return true;
  return unchangedBoxes && boxesNow() != *unchangedBoxes;
}

std::filesystem::path FileState::overwritePath() const {
  if (!dataFile.empty() &&
      text::trim(displayPath(dataFile.parent_path() / nameWithoutExtension(dataFile))) == basePath) {
    return dataFile;
  }
  return nativePath(basePath + texts::dataFileExtension);
}

}  // namespace morvane::suite
