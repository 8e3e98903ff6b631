// StudentAndWelchTTests(a, b): Student's and Welch's t tests of two
// independent samples, each exactly as StudentTTest and WelchTTest give it.
//
// Why together: with large samples and a small t each p-value series runs to
// hundreds of thousands of terms, each term a chain of dependent divisions.
// RegularizedBetas advances both series side by side, so the processor
// overlaps the two chains and both p-values take about the time of one.
//
// Cancel: a stop of the CancelCheck cancels both results.
#include "stats/independent_t_tests.hpp"

#include "stats/student_t_test.hpp"
#include "stats/welch_t_test.hpp"

namespace morvane::stats {

IndependentTTests StudentAndWelchTTests(const SampleSummary& a, const SampleSummary& b, const CancelCheck& cancel) {
  const TStatistic student = StudentTStatistic(a, b);
  const TStatistic welch = WelchTStatistic(a, b);
  const BetaArguments arguments[] = {TwoSidedTArguments(student), TwoSidedTArguments(welch)};
  double p[2] = {};
  const bool complete = RegularizedBetas(arguments, p, cancel);
  return {TTestFrom(student, p[0], !complete), TTestFrom(welch, p[1], !complete)};
}

}  // namespace morvane::stats
