// Thresholds and levels shared by the tests.
//
// Several constants of the calculation are single-precision numbers widened
// to double: a comparison with 0.025 uses 0.02500000037252903, not the double
// nearest to 0.025.  They are written here as float literals cast to double,
// which widens them exactly.
#pragma once

namespace morvane::stats {

// Stop tolerance of the power series (1e-9 in single precision).
inline constexpr double kSeriesTolerance = static_cast<double>(1e-9f);

// One-sided levels at which the critical values of the F, Student and Welch
// tests are taken; they belong to the two-sided 0.1 %, 1 % and 5 % labels.
inline constexpr double kAlpha0005 = static_cast<double>(0.0005f);
inline constexpr double kAlpha005 = static_cast<double>(0.005f);
inline constexpr double kAlpha025 = static_cast<double>(0.025f);

// Normal critical values of the rank-sum z (compared with >=).
inline constexpr double kRankZ05 = static_cast<double>(1.96059f);
inline constexpr double kRankZ01 = static_cast<double>(2.57527f);
inline constexpr double kRankZ001 = static_cast<double>(3.28897f);

// Normal critical values of the skewness and kurtosis z (compared with >).
inline constexpr double kNormalityZ05 = static_cast<double>(1.96059f);
inline constexpr double kNormalityZ01 = static_cast<double>(2.57525f);
inline constexpr double kNormalityZ001 = static_cast<double>(3.28897f);

}  // namespace morvane::stats
