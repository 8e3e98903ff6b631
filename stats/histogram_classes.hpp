#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace morvane::stats {

inline constexpr int kHistogramClasses = 10;

// Smallest and largest value.
struct ValueRange {
  double min = 0.0;
  double max = 0.0;
};

// Class counts of one group over a common range, and the top of its count
// axis (the smallest multiple of 5 not below the largest count).
struct HistogramCounts {
  std::array<double, kHistogramClasses> counts{};  // classes 1..10 at 0..9
  double yTop = 0.0;
};

// One group's minimum and maximum, by a pass from +-1e10 (see .cpp).
ValueRange GroupRange(std::span<const double> values);

// The range shared by two groups' histograms.
ValueRange CommonRange(std::span<const double> a, std::span<const double> b);

// Counts the values into ten equal classes over [rangeMin, rangeMax].
HistogramCounts HistogramClasses(std::span<const double> values, double rangeMin, double rangeMax);

// Height in pixels of a bar of `count` values in a frame `frameHeight` pixels
// high whose count axis ends at yTop.
std::int16_t HistogramBarHeight(double count, double yTop, double frameHeight);

}  // namespace morvane::stats
