/*
 * Builds and checks the names of data and export files. safeFileNameComponent walks code page 932
 * text a character at a time, so a double-byte character stays whole; defaultSaveName and
 * exportFilePath build on it. nativePath and displayPath convert between that text and the UTF-8
 * paths of the file system. The checks on a chosen path work on the path's UTF-8 string.
 */
#include "suite/file_names.hpp"

#include <array>
#include <cstdio>

#include "suite/texts.hpp"
#include "ui/text/full_width.hpp"

namespace morvane::suite {
namespace {

// Once the title is in full width, two-byte characters make these 12 bytes six characters.
constexpr std::size_t titleNameBytes = 12;
// The UTF-8 bytes of U+3000, the ideographic space.
const std::string ideographicSpace = "\xE3\x80\x80";

// Blanks at the end of a file-system text (UTF-8): ASCII and full-width.
std::string trimEnd(std::string s) {
  // The loop repeats because the two kinds of blank may be mixed at the end; each pass removes one
  // until neither kind ends the text.
  for (;;) {
    if (!s.empty() && s.back() == ' ') {
      s.pop_back();
    } else if (s.size() >= 3 && s.compare(s.size() - 3, 3, ideographicSpace) == 0) {
      s.resize(s.size() - 3);
    } else {
      return s;
    }
  }
}

// The first bytes of a text up to n, never ending inside a character.
Sjis leftCharacters(const Sjis& text, std::size_t n) {
  std::size_t end = 0;
  while (end < text.size()) {
    // A lead byte counts as a two-byte character, so with n = 12 a character starting at byte 11
    // is left out rather than split.
    const std::size_t width = text::isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > n) break;
    end += width;
  }
  // end can pass the size when a lead byte is the last byte. For example, size 5 with a lead byte
  // at 4 and n = 12 gives end 6, which is clamped to 5.
  return text.substr(0, std::min(end, text.size()));
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::filesystem::path nativePath(const Sjis& text) { return std::filesystem::path(text::toUtf8(text)); }

Sjis displayPath(const std::filesystem::path& path) { return text::toSjis(path.string()); }

Sjis safeFileNameComponent(const Sjis& text) {
  Sjis out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A lead byte takes its next byte with it unchecked; a lone lead byte at the very end falls
    // through to the tests below.
    if (text::isLeadByte(byte) && i + 1 < text.size()) {
      out += text[i];
      out += text[++i];
    } else if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F) {
      out += '_';
    } else {
      out += text[i];
    }
  }
  return out;
}

Sjis defaultSaveName(const Sjis& basePath, const Sjis& title) {
  if (!basePath.empty()) {
    const std::string name = nativePath(basePath).filename().string();
    // rfind returns npos when there is no dot, and substr then keeps the whole name.
    // "trial.old.csv" gives "trial.old" followed by the data extension.
    return text::trim(text::toSjis(name.substr(0, name.rfind('.')))) + texts::dataFileExtension;
  }
  if (!title.empty()) {
    const Sjis fullWidth = safeFileNameComponent(text::toFullWidth(title));
    return text::trim(leftCharacters(fullWidth, titleNameBytes)) + texts::dataFileExtension;
  }
  return "*.CSV";
}

ChosenPath withCsvExtension(const std::filesystem::path& chosen) {
  const std::string path = trimEnd(chosen.string());
  // changed is true here only when trimming removed blanks; "x.csv  " gives "x.csv" with changed
  // true. Any other case form, such as "x.Csv", gets the extension appended.
  if (endsWith(path, ".csv") || endsWith(path, texts::dataFileExtension)) return {path, path != chosen.string()};
  return {path + texts::dataFileExtension, true};
}

bool tooManyDots(const std::filesystem::path& path, DotRule rule) {
  // For "/my.data/x.csv", FileName counts 1 dot and passes, while WholePath counts 2 and is too
  // many.
  const std::string counted = rule == DotRule::FileName ? path.filename().string() : path.string();
  std::size_t dots = 0;
  for (const char c : counted) dots += c == '.' ? 1 : 0;
  return dots > 1;
}

std::string nameWithoutExtension(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return name.substr(0, name.rfind('.'));
}

bool lacksFileName(const std::filesystem::path& path) {
  // ".csv" leaves an empty name, and "*.CSV" holds a wildcard; both count as unnamed.
  return nameWithoutExtension(path).empty() || path.filename().string().find_first_of("*?") != std::string::npos;
}

std::string extensionOf(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool isRefusedExtension(const std::string& extension) {
  static constexpr std::array refused = {".WMA",  ".wma",  ".exe", ".EXE", ".LZH", ".lzh", ".mpg", ".MPG",
                                         ".mpeg", ".MPEG", ".JPG", ".jpg", ".bmp", ".BMP", ".ZIP", ".zip",
                                         ".cab",  ".CAB",  ".WAV", ".wav", ".mid", ".MID"};
  // After trimming, the comparison is exact, so only the case forms listed (".exe", ".EXE") are
  // refused, not ".Exe".
  const Sjis trimmed = text::trim(extension);
  for (const char* e : refused) {
    if (trimmed == e) return true;
  }
  return false;
}

std::string timeStamp(const std::tm& local) {
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
  return stamp;
}

std::filesystem::path exportFilePath(const std::filesystem::path& folder, const Sjis& prefix, const Sjis& baseName,
                                     const std::string& stampWhenNoFile) {
  const Sjis stamp = baseName.empty() ? Sjis(stampWhenNoFile) : baseName;
  // Trailing blanks are removed from prefix + stamp before the text is made path-safe and the
  // extension is added.
  return folder / nativePath(safeFileNameComponent(text::trimRight(prefix + stamp)) + texts::dataFileExtension);
}

}  // namespace morvane::suite
