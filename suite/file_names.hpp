#pragma once
// The names of data and export files: made from user text, chosen in the
// dialogs, and checked. Texts are code page 932; paths are the file
// system's own (UTF-8) and are taken apart and joined only as paths.

#include <ctime>
#include <filesystem>
#include <string>

#include "ui/text/sjis.hpp"

namespace morvane::suite {

using text::Sjis;

// A path text of the data set (code page 932) as a path of the file system,
// and a path as the program shows it.
std::filesystem::path nativePath(const Sjis& text);
Sjis displayPath(const std::filesystem::path& path);

// User text made into one component of a path: "/", "\" and control
// characters become "_". The text is walked character by character, so the
// second byte of a double-byte character is never taken for a "\".
Sjis safeFileNameComponent(const Sjis& text);

// The name the save dialog offers: the current file's name with ".CSV",
// else the title in full-width characters cut to its first 12 bytes with
// ".CSV", else "*.CSV".
Sjis defaultSaveName(const Sjis& basePath, const Sjis& title);

struct ChosenPath {
  std::filesystem::path path;
  bool changed = false;  // not the path chosen: blanks removed or ".CSV" added
};
// The path with blanks at its end removed and ".CSV" added unless it ends in
// ".csv" or ".CSV".
ChosenPath withCsvExtension(const std::filesystem::path& chosen);

// Where the save-as rule counts the "." characters: in the file name only
// (a folder with a "." in its name does not count), or in the whole path.
enum class DotRule { FileName, WholePath };
bool tooManyDots(const std::filesystem::path& path, DotRule rule);

// Whether the chosen path leaves the file unnamed: nothing before the
// extension, or a name that still holds a wildcard ("*" or "?"), as the
// offered "*.CSV" does when it is taken as it stands.
bool lacksFileName(const std::filesystem::path& path);

// The file name up to its last ".", and from it (empty when it has none).
std::string nameWithoutExtension(const std::filesystem::path& path);
std::string extensionOf(const std::filesystem::path& path);

// Kinds of file that the open command refuses with a beep: the extension,
// trimmed, compared byte for byte.
bool isRefusedExtension(const std::string& extension);

// YYYYMMDDhhmmss.
std::string timeStamp(const std::tm& local);
// folder / prefix + stamp (blanks at the end removed) + ".CSV", the stamp
// being the current file's name or else the time stamp.
std::filesystem::path exportFilePath(const std::filesystem::path& folder, const Sjis& prefix, const Sjis& baseName,
                                     const std::string& stampWhenNoFile);

}  // namespace morvane::suite
