#pragma once

#include "stats/cancel_check.hpp"
#include "stats/sample_summary.hpp"
#include "stats/t_test.hpp"

namespace morvane::stats {

struct IndependentTTests {
  TTestResult student;
  TTestResult welch;
};

// StudentTTest and WelchTTest of the same two samples, the same results in
// about the time of one (see independent_t_tests.cpp).
IndependentTTests StudentAndWelchTTests(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel = {});

}  // namespace morvane::stats
