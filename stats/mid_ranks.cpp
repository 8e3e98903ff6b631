// MidRanks(values): the rank of every value among all of them, ties given the
// mean of the ranks they occupy (mid-ranks), as the Wilcoxon rank-sum and
// signed-rank tests need them (Hollander & Wolfe, Nonparametric Statistical
// Methods, 2nd ed., 4.1).
//
// Order of ranking: ascending by value, the earlier position first among
// equal values, i.e. a stable sort.  Ranks 1, 2, ... are handed out in that
// order.
//
// Ties: a value lies in the current tie group when it is strictly closer than
// kTieTolerance (0.00001 in single precision) to the group's FIRST value, not
// to its neighbour: of 1.0, 1.000008 and 1.000016 the first two are tied and
// the third starts a new group.  A group of m values starting at rank r gets
// (2r + m - 1) / 2, the mean of r .. r + m - 1.
//
// Cost: O(n) by a stable radix sort of the values, which reproduces the order
// of repeated selection of the smallest unranked value (quadratic in n).  The
// CancelCheck is asked every kCancelInterval values of each pass.
//
// Outside the domain: values are the readings of typed numbers (at most 1e9 in
// size); NaN is not ordered and gives unspecified ranks.
#include "stats/mid_ranks.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace morvane::stats {

namespace {

// A key whose unsigned order is the numeric order of the doubles: the sign
// bit flipped for positive numbers, all bits flipped for negative ones.
// -0.0 is made +0.0 first, as the two compare equal.
std::uint64_t OrderKey(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x + 0.0);
  return (bits & 0x8000'0000'0000'0000u) != 0 ? ~bits : bits | 0x8000'0000'0000'0000u;
}

// The positions 0 .. n-1 of the values of `first` followed by `second`, in
// ascending order of value, equal values in the order of their positions:
// a stable least-significant-digit radix sort by OrderKey, 11 bits a pass,
// a pass in which every key has the same digit skipped.  One block of memory
// holds the keys and both position arrays, so that repeated calls reuse it
// rather than fault in fresh pages.
class RankOrder {
 public:
  RankOrder(std::span<const double> first, std::span<const double> second, CancelPoll& poll)
      : n_(first.size() + second.size()), work_(4 * n_) {
    for (std::size_t i = 0; i < n_; ++i) {
      if (poll.Stop()) return;
      const std::uint64_t key = OrderKey(i < first.size() ? first[i] : second[i - first.size()]);
      work_[2 * i] = static_cast<std::uint32_t>(key);
      work_[2 * i + 1] = static_cast<std::uint32_t>(key >> 32);
      work_[2 * n_ + i] = static_cast<std::uint32_t>(i);
    }
    sorted_ = Sort(poll);
  }

  // False when the cancel check stopped the sort.
  bool sorted() const { return sorted_; }
  std::uint32_t operator[](std::size_t rank) const { return work_[2 * n_ + rank]; }

 private:
  std::uint64_t Key(std::uint32_t position) const {
    return static_cast<std::uint64_t>(work_[2 * position + 1]) << 32 | work_[2 * position];
  }

  bool Sort(CancelPoll& poll) {
    constexpr int kBits = 11;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    std::array<std::size_t, std::size_t{1} << kBits> count{};
    std::uint32_t* from = work_.data() + 2 * n_;
    std::uint32_t* to = work_.data() + 3 * n_;
    for (int shift = 0; shift < 64; shift += kBits) {
      count.fill(0);
      for (std::size_t i = 0; i < n_; ++i) {
        if (poll.Stop()) return false;
        ++count[(Key(from[i]) >> shift) & kMask];
      }
      if (std::find(count.begin(), count.end(), n_) != count.end()) continue;
      std::size_t offset = 0;
      for (std::size_t& c : count) {
        const std::size_t here = c;
        c = offset;
        offset += here;
      }
      for (std::size_t i = 0; i < n_; ++i) to[count[(Key(from[i]) >> shift) & kMask]++] = from[i];
      std::swap(from, to);
    }
    if (from != work_.data() + 2 * n_) std::copy(from, from + n_, work_.data() + 2 * n_);
    return true;
  }

  std::size_t n_;
  bool sorted_ = false;
  std::vector<std::uint32_t> work_;  // keys (two halves each), positions, scratch
};

}  // namespace

MidRanksResult MidRanks(std::span<const double> first, std::span<const double> second, const CancelCheck& cancel) {
  const std::size_t n = first.size() + second.size();
  const auto value = [&](std::uint32_t position) {
    return position < first.size() ? first[position] : second[position - first.size()];
  };
  CancelPoll poll(cancel);
  const RankOrder order(first, second, poll);
  if (!order.sorted()) return {{}, true};
  std::vector<double> ranks(n);
  std::size_t start = 0;
  while (start < n) {
    if (poll.Stop()) return {{}, true};
    const double head = value(order[start]);
    std::size_t end = start + 1;
    while (end < n && std::fabs(value(order[end]) - head) < kTieTolerance) ++end;
    const double r = static_cast<double>(start + 1);
    const double m = static_cast<double>(end - start);
    const double rank = (2.0 * r + m - 1.0) / 2.0;
    for (std::size_t j = start; j < end; ++j) ranks[order[j]] = rank;
    start = end;
  }
  return {std::move(ranks), false};
}

MidRanksResult MidRanks(std::span<const double> values, const CancelCheck& cancel) {
  return MidRanks(values, {}, cancel);
}

}  // namespace morvane::stats
