#pragma once
// Fonts by the face names the programs use and a character height in pixels
// (windows) or a size in points (printer). The faces of the original design
// are mapped here to the Japanese faces installed on Linux.

#include <QFont>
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

// The installed family that stands in for a face name: "ＭＳ 明朝" is IPAMincho,
// "ＭＳ ゴシック" IPAGothic (fixed-pitch, as the data list needs); other names
// are used as they are.
QString installedFamily(const std::string& face);

// A font whose em height is `size` pixels.
QFont pixelFont(const FontSpec& wanted);
// A font of `size` points.
QFont pointFont(const FontSpec& wanted);

}  // namespace morvane::ui
