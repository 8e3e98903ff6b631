#pragma once
// What a program knows of the data file its data in memory belong to: the
// file's names and the number of changes made since it was last saved or
// opened. Plain C++.

#include <filesystem>
#include <functional>
#include <optional>

#include "ui/text/sjis.hpp"

namespace morvane::suite {

using text::Sjis;

// The number of changes since the last new data set, open or save. It stops
// at the largest 16-bit value instead of overflowing: the question that
// depends on it only asks whether it is above 0.
class ChangeCount {
 public:
  static constexpr int limit = 32767;
  int value() const { return value_; }
  void add() {
    if (value_ < limit) ++value_;
  }
  void set(int v) { value_ = v < 0 ? 0 : (v > limit ? limit : v); }
  void reset() { value_ = 0; }

 private:
  int value_ = 0;
};

struct FileState {
  Sjis baseName;  // the current data file's name without folder and extension; empty: none
  Sjis basePath;  // its path without the extension
  ChangeCount modifiedCount;
  // The current data file as the file system names it; basePath is its
  // text, which cannot hold every character of a file name.
  std::filesystem::path dataFile;

  // The text a save takes from the boxes (see SaveContent::boxes) as it
  // stood when the data were last started anew, opened or saved; none until
  // the program keeps it.
  std::optional<Sjis> unchangedBoxes;

  // The file just saved or opened becomes the current one, with no changes.
  void remember(const std::filesystem::path& path);
  // The data as they stand, with `boxesNow` the text a save takes from the
  // boxes now, have no changes.
  void markUnchanged(Sjis boxesNow);
  // Changes counted, or text in a box a save writes that differs from the
  // unchanged data (typed without Enter, so never counted).
  bool hasUnsavedChanges(const std::function<Sjis()>& boxesNow) const;
  // The file an overwrite writes: the one saved or opened, whatever its
  // extension, as long as basePath still names it; otherwise
  // basePath + ".CSV".
  std::filesystem::path overwritePath() const;
};

}  // namespace morvane::suite
