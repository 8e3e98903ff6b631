// NormalityCheck(values): the sample skewness g1 = sqrt(n) S3 / S2^1.5 and
// kurtosis b2 = n S4 / S2^2 (S_k the sum of k-th powers of the deviations
// from the mean), each with a z test against the normal distribution.
// NormalityAdviceRule, NormalityClass, VarianceVerdict: the decisions drawn
// from the labels.
//
// Method: each statistic standardized by its exact mean and variance under
// normality (D'Agostino, Belanger & D'Agostino, The American Statistician 44,
// 1990, 316-321), used as a normal z without their further transformation:
//   z_skew = |g1 sqrt((n + 1)(n + 3) / (6 (n - 2)))|,
//   z_kurt = (n + 1) |b2 - 3 (n - 1) / (n + 1)|
//            sqrt((n + 3)(n + 5) / (24 n (n - 2)(n - 3))),
// from the exact mean and variance of g1 and b2 under normality.  The
// divisions are made in the order written (by 6 then n - 2; by 24, n, n - 2,
// n - 3), as the results are compared with critical values to the last bit.
// Labels: z strictly above 1.96059, 2.57525 and 3.28897 (single precision)
// gives the 5 %, 1 % and 0.1 % level; a z equal to a critical value does not
// pass it.
//
// Cancel: both passes ask the CancelCheck every kCancelInterval values.
//
// Outside the domain: n < 4 divides by zero (n - 3).  A sample whose values
// are all equal (S2 = 0) has no skewness or kurtosis; g1 and b2 stay 0.  Its
// mean is taken as its common value, as the sum over n can miss it by a
// rounding (six values of 0.1) and leave deviations of about 1e-17 whose
// powers would make g1 = +-1 and b2 = 1 out of nothing.
#include "stats/normality_check.hpp"

#include <cmath>

#include "stats/constants.hpp"
#include "stats/sample_summary.hpp"

namespace morvane::stats {

NormalityResult NormalityCheck(std::span<const double> values, const CancelCheck& cancel) {
  NormalityResult r;
  CancelPoll poll(cancel);
  const double n = static_cast<double>(values.size());
  r.n = n;
  double sum = 0.0;
  for (const double x : values) {
    if (poll.Stop()) return {.cancelled = true};
    sum = sum + x;
  }
  r.mean = sum / n;
  if (!values.empty() && AllEqual(values)) r.mean = values.front();
  for (const double x : values) {
    if (poll.Stop()) return {.cancelled = true};
    const double d = x - r.mean;
    r.s2 = r.s2 + d * d;
    r.s3 = r.s3 + d * d * d;
    r.s4 = r.s4 + d * d * d * d;
  }
  if (r.s2 > 0.0) {
    r.g1 = std::sqrt(n) * r.s3 / std::pow(r.s2, 1.5);
    r.b2 = n * r.s4 / (r.s2 * r.s2);
  }
  r.zSkew = std::fabs(r.g1 * std::sqrt((n + 1.0) * (n + 3.0) / 6.0 / (n - 2.0)));
  r.zKurt = (n + 1.0) * std::fabs(r.b2 - 3.0 * (n - 1.0) / (n + 1.0)) *
            std::sqrt((n + 3.0) * (n + 5.0) / 24.0 / n / (n - 2.0) / (n - 3.0));
  r.skewLabel = LabelAbove(r.zSkew, kNormalityZ05, kNormalityZ01, kNormalityZ001);
  r.kurtLabel = LabelAbove(r.zKurt, kNormalityZ05, kNormalityZ01, kNormalityZ001);
  return r;
}

int NormalityAdviceRule(TestLabel skewA, TestLabel kurtA, TestLabel skewB, TestLabel kurtB) {
  constexpr TestLabel ns = TestLabel::NotSignificant;
  if (skewA == ns && skewB == ns && kurtA == ns && kurtB == ns) return 1;
  if (skewA == ns && skewB == ns) return 2;
  if (skewA == ns) return 3;
  if (skewB == ns) return 4;
  return 5;
}

int NormalityClass(TestLabel skewA, TestLabel kurtA, TestLabel skewB, TestLabel kurtB) {
  constexpr int kClassOfRule[] = {0, 1, 2, 2, 2, 3};
  return kClassOfRule[NormalityAdviceRule(skewA, kurtA, skewB, kurtB)];
}

int NormalityClass(TestLabel skew, TestLabel kurt) { return NormalityClass(skew, kurt, skew, kurt); }

int VarianceVerdict(TestLabel labelF) {
  const bool unequal = labelF == TestLabel::P05 || labelF == TestLabel::P01 || labelF == TestLabel::P001;
  return unequal ? 2 : 1;
}

}  // namespace morvane::stats
