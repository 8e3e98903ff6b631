#pragma once
// Where the paired report's parts stand on the window: the three histogram
// frames and the verdict panels of sections (2) to (4).

#include "twosample/histogram_frame.hpp"

namespace morvane::parvia {

inline constexpr twosample::HistogramFrame histogramFrameA{380, 215, 580, 285};
inline constexpr twosample::HistogramFrame histogramFrameB{380, 300, 580, 370};
inline constexpr twosample::HistogramFrame histogramFrameDifference{680, 215, 970, 370};

struct Panel {
  int x0, y0, x1, y1;
};
inline constexpr Panel normalityVerdictPanel{660, 521, 970, 566};
inline constexpr Panel pairedTVerdictPanel{660, 577, 970, 622};
inline constexpr Panel signedRankVerdictPanel{660, 633, 970, 678};

}  // namespace morvane::parvia
