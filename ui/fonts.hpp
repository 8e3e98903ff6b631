#pragma once
// The Qt fonts for the font specs the programs name. The faces of the
// original design are mapped here to the Japanese faces installed on Linux.

#include <QFont>
#include <string>

#include "ui/font_spec.hpp"

namespace morvane::ui {

// The installed family that stands in for a face name: "ＭＳ 明朝" is IPAMincho,
// "ＭＳ ゴシック" IPAGothic (fixed-pitch, as the data list needs); other names
// are used as they are.
QString installedFamily(const std::string& face);

// A font whose em height is `size` pixels.
QFont pixelFont(const FontSpec& wanted);
// A font of `size` points.
QFont pointFont(const FontSpec& wanted);

}  // namespace morvane::ui
