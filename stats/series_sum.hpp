#pragma once

namespace morvane::stats {

// Outcome of a bounded power series: its sum, the number of terms added after
// the leading 1, whether the stop rule was met within the bound, and whether
// a cancel check stopped it first.
struct SeriesSum {
  double value = 0.0;
  double terms = 0.0;
  bool converged = false;
  bool cancelled = false;
};

}  // namespace morvane::stats
