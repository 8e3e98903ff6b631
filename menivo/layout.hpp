#pragma once
// The menu window MAINFORM: its controls, and the fonts and captions its
// START gives the buttons.

#include "ui/form.hpp"

namespace morvane::menivo {

ui::FormSpec mainFormSpec();

struct ButtonFace {
  const char* button;
  int size;  // character height in pixels, face "ＭＳ 明朝"
  const char* caption;
};
// In the order in which START sets them.
extern const ButtonFace buttonFaces[11];

inline constexpr const char* logoImage = ":/menivo/logo.png";
inline constexpr const char* pressedLogoImage = ":/menivo/logo2.png";

}  // namespace morvane::menivo
