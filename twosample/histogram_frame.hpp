#pragma once
// A histogram's frame and where the labels of its scales stand, on the
// window (pixels) or on the page (0.1 mm). Each program gives its own
// frames: two for the independent groups, three for the paired ones.

namespace morvane::twosample {

// The plot area (x0, y0)-(x1, y1), both corners included.
struct HistogramFrame {
  int x0, y0, x1, y1;
};

// The scale labels relative to a frame: count label k (1 to 6, from the top
// edge down) at (x0 + countX, y0 + (y1 - y0) / 5 * (k - 1) + countY); the
// value labels at (x + valueX, y1 + valueY) for x = x0, x0 + (x1 - x0) / 2
// (whole units) and x1.
struct ScaleOffsets {
  int countX, countY, valueX, valueY;
};

// The window's scales, the same for every program.
inline constexpr ScaleOffsets windowScaleOffsets{-38, -5, -56, 6};

// A group label turned to read upward right of a frame: in grey at
// (x1 + 4, y1 - rise), after a white copy one pixel right of and below it.
struct GroupLabel {
  const char* text = nullptr;  // none: the frame has no label
  int rise = 0;
};

}  // namespace morvane::twosample
