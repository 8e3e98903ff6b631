// FourDecimalDifference(a, b), PairedDifferences(a, b): the differences B - A
// that every later step of the paired analysis works on.  A difference is
// written in the picture "#########.####" and read back, so it is the
// four-decimal number nearest to the exact value of the double b - a (the
// picture rounds correctly), as the double nearest to that decimal (the
// reader rounds correctly), and a difference that rounds to zero is +0.
//
// Fast path: with s = (b - a) * 10000 the decimal is k / 10000 for k the
// nearest whole number to the exact scaled value, and k / 10000.0 is the
// double the reader gives (one correctly rounded division).  The product s
// can be off by half a unit in its last place, at most 0.002 for |s| below
// 2^43 (differences of typed values, each at most 999,999,999, stay below
// 2e13); rounding s gives k unless s lies within that of a half.  Those
// differences, and any beyond 2^43 or not finite, go through the text.
// Differences of values with at most four decimals are within 1e-6 of a
// whole s, so they never do.
#include "parvia/paired_differences.hpp"

#include <cmath>
#include <cstddef>

#include "ui/text/number_format.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::parvia {
namespace {

constexpr double kScale = 10000.0;
constexpr double kFastLimit = 0x1p43;
constexpr double kHalfMargin = 0.01;

double ThroughText(double difference) { return text::readNumber(text::formatPicture(difference, "#########.####")); }

}  // namespace

double FourDecimalDifference(double a, double b) {
  const double difference = b - a;
  const double scaled = difference * kScale;
  if (!(std::fabs(scaled) < kFastLimit)) return ThroughText(difference);
  const double fraction = std::fabs(scaled - std::trunc(scaled));
  if (std::fabs(fraction - 0.5) < kHalfMargin) return ThroughText(difference);
  return std::round(scaled) / kScale + 0.0;  // + 0.0 turns -0 into +0
}

std::vector<double> PairedDifferences(std::span<const double> a, std::span<const double> b) {
  std::vector<double> d(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) d[i] = FourDecimalDifference(a[i], b[i]);
  return d;
}

}  // namespace morvane::parvia
