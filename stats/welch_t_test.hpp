#pragma once

#include "stats/cancel_check.hpp"
#include "stats/sample_summary.hpp"
#include "stats/t_test.hpp"

namespace morvane::stats {

// Welch's t of two independent samples with unequal variances (see
// welch_t_test.cpp).
TStatistic WelchTStatistic(const SampleSummary& a, const SampleSummary& b);
TTestResult WelchTTest(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel = {});

}  // namespace morvane::stats
