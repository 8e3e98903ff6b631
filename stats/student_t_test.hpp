#pragma once

#include "stats/cancel_check.hpp"
#include "stats/sample_summary.hpp"
#include "stats/t_test.hpp"

namespace morvane::stats {

// Student's t of two independent samples with the pooled variance (see
// student_t_test.cpp).
TStatistic StudentTStatistic(const SampleSummary& a, const SampleSummary& b);
TTestResult StudentTTest(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel = {});

}  // namespace morvane::stats
