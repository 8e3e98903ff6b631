#pragma once
// A font as the programs name it: a face, a character height in pixels
// (windows) or a size in points (printer), and its styles. Plain C++, so
// that code without Qt can name the fonts it draws with.

#include <string>

namespace morvane::ui {

namespace face {
inline constexpr const char* mincho = "ＭＳ 明朝";
inline constexpr const char* gothic = "ＭＳ ゴシック";
}  // namespace face

struct FontSpec {
  std::string face = face::mincho;  // as the programs name it (UTF-8)
  int size = 16;                    // pixels on a window, points on paper
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace morvane::ui
