#pragma once
// The colours an advice row of a report is written in, on the window and on
// paper alike.

#include <cstdint>

#include "ui/colors.hpp"

namespace morvane::suite {

enum class AdviceColour : std::uint8_t { Blue, Navy, Red };  // (0,0,255), (0,0,128), (255,0,0)

constexpr ui::Rgb AdviceRgb(AdviceColour colour) {
  switch (colour) {
    case AdviceColour::Navy:
      return ui::color::navy;
    case AdviceColour::Red:
      return ui::color::red;
    case AdviceColour::Blue:
      break;
  }
  return ui::color::blue;
}

}  // namespace morvane::suite
