/*
 * Names fixed 8-bit RGB triples that the controls and drawing code use; the defaulted == compares
 * all three channels, so two colours match only when r, g and b are each equal.
 */
#pragma once
// The colours the programs draw with.

#include <cstdint>

namespace morvane::ui {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace color {
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb silver{192, 192, 192};
inline constexpr Rgb grey{128, 128, 128};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb navy{0, 0, 128};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb green{0, 128, 0};
inline constexpr Rgb background{236, 233, 216};
inline constexpr Rgb plotGrey{235, 235, 235};
}  // namespace color

}  // namespace morvane::ui
