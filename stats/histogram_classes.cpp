// GroupRange, CommonRange: the range over which the two groups' histograms
// are drawn together.
// HistogramClasses: the counts of the ten classes of one group and the top of
// its count axis.
// HistogramBarHeight: the pixel height of one bar.
//
// Ranges: each group's minimum and maximum come from one pass that starts at
// +1e10 (minimum) and -1e10 (maximum) and is replaced on a strictly smaller or
// larger value; typed values are at most 999,999,999 in size, so the starting
// values never survive.  The common minimum is A's when strictly smaller than
// B's, else B's; the maximum likewise.
//
// Classes: width w = |max - min| / 10; a value x falls into class
//   floor((x - min) / w + 0.0001) + 1,
// 0.0001 in single precision, so that a value on a class boundary, or less
// than 0.0001 class widths below it, counts in the upper class despite the
// rounding of (x - min) / w; class 11 (the maximum) becomes 10.  Classes
// outside 1..10, which only values outside the range reach, are held to the
// nearest end class.  A range of zero width (every value equal) has no class
// width; all values then count in class 1.
//
// Count axis: yTop is the largest count when it is a multiple of 5, else the
// next multiple of 5 above it (0 for an empty group).
//
// Bars: h = count * (frameHeight / yTop), stored as a 16-bit pixel count and
// therefore rounded half to even (yTop 160 in an 80-pixel frame: a count of 1
// gives 0, 3 gives 2, 5 gives 2).  yTop 0 gives height 0.
#include "stats/histogram_classes.hpp"

#include <cmath>

#include "stats/rounding.hpp"

namespace morvane::stats {

namespace {

constexpr double kRangeStart = 10'000'000'000.0;
constexpr double kBoundaryNudge = static_cast<double>(0.0001f);

}  // namespace

ValueRange GroupRange(std::span<const double> values) {
  ValueRange r{kRangeStart, -kRangeStart};
  for (const double x : values) {
    if (x < r.min) r.min = x;
    if (x > r.max) r.max = x;
  }
  return r;
}

ValueRange CommonRange(std::span<const double> a, std::span<const double> b) {
  const ValueRange ra = GroupRange(a);
  const ValueRange rb = GroupRange(b);
  return {ra.min < rb.min ? ra.min : rb.min, ra.max > rb.max ? ra.max : rb.max};
}

HistogramCounts HistogramClasses(std::span<const double> values, double rangeMin, double rangeMax) {
  HistogramCounts h;
  const double width = std::fabs(rangeMax - rangeMin) / kHistogramClasses;
  for (const double x : values) {
    double cls = 1.0;
    if (width > 0.0) cls = std::floor((x - rangeMin) / width + kBoundaryNudge) + 1.0;
    if (!(cls >= 1.0)) cls = 1.0;  // also NaN
    if (cls > kHistogramClasses) cls = kHistogramClasses;
    h.counts[static_cast<std::size_t>(cls) - 1] += 1.0;
  }

  double maxCount = 0.0;
  for (const double c : h.counts)
    if (c > maxCount) maxCount = c;
  h.yTop = std::fmod(maxCount, 5.0) == 0.0 ? maxCount : (std::floor(maxCount / 5.0) + 1.0) * 5.0;
  return h;
}

std::int16_t HistogramBarHeight(double count, double yTop, double frameHeight) {
  if (!(yTop > 0.0)) return 0;
  const double scale = frameHeight / yTop;
  const double h = RoundHalfEven(count * scale);
  // A 16-bit store cannot hold more; only a count above yTop gets here.
  if (!(h >= -32768.0)) return -32768;
  if (h > 32767.0) return 32767;
  return static_cast<std::int16_t>(h);
}

}  // namespace morvane::stats
