// How a long loop of the library lets its caller stop it.
//
// A program that must read the keyboard while it calculates (the Z key that
// cancels a calculation) passes a CancelCheck; the loop asks it once every
// kCancelInterval passes, so that an absent check costs one counter and a
// present one is asked rarely enough not to slow the loop.  A routine that
// was stopped says so in its result (`cancelled`); what it computed up to
// then is not meaningful, and the caller decides what to do.
#pragma once

#include <cstdint>
#include <functional>

namespace morvane::stats {

// True when the loop should stop.  Empty: never stops.
using CancelCheck = std::function<bool()>;

inline constexpr std::uint32_t kCancelInterval = 4096;

// Counts the passes of one loop and asks the check at every
// kCancelInterval-th pass.
class CancelPoll {
 public:
  explicit CancelPoll(const CancelCheck& check) : check_(check) {}

  // True once the check has asked to stop.
  bool Stop() {
    if (++passes_ < kCancelInterval) return false;
    passes_ = 0;
    return static_cast<bool>(check_) && check_();
  }

 private:
  const CancelCheck& check_;
  std::uint32_t passes_ = 0;
};

}  // namespace morvane::stats
