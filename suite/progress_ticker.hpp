#pragma once
// How a long walk over many items tells its caller how far it has come:
// often enough that every square of a percentage phase is seen (every
// hundredth of the walk, and its first and last item), yet about a hundred
// times per walk at most, so that the caller can draw, let waiting events
// run and read the keyboard without slowing the walk down.

#include <algorithm>
#include <cstddef>
#include <functional>

namespace morvane::suite {

// Told the item reached (from 1) and the number of items; false stops the
// walk.
using ProgressReport = std::function<bool(std::size_t done, std::size_t total)>;

class ProgressTicker {
 public:
  ProgressTicker(ProgressReport report, std::size_t total)
      : report_(std::move(report)), total_(total), step_(std::max<std::size_t>(1, (total + 99) / 100)) {}

  // Item `done` is reached; false when the report asked to stop.
  bool at(std::size_t done) {
    if (done < next_ && done != total_) return true;
    next_ = (done / step_ + 1) * step_;
    return !report_ || report_(done, total_);
  }

 private:
  ProgressReport report_;
  std::size_t total_;
  std::size_t step_;
  std::size_t next_ = 1;
};

}  // namespace morvane::suite
