// Time of Indiva's whole pure calculation at the largest data set the
// programs accept: two groups of 40,000 values.
#include <benchmark/benchmark.h>

#include <vector>

#include "indiva/results_report.hpp"

namespace {

using morvane::indiva::ComputeResults;

// Tenths from 0 to 99.9 in a scrambled order, each value about 40 times per
// group (many ties across the groups); B is shifted by `shiftTenths`.
std::vector<double> Tenths(int multiplier, int shiftTenths) {
  std::vector<double> v;
  v.reserve(40000);
  for (int i = 0; i < 40000; ++i) v.push_back((i * multiplier % 1000 + shiftTenths) / 10.0);
  return v;
}

// A small difference of means (t about 2.4): the t-test series take some
// 260,000 terms each.
void BM_ComputeResults_40000_Ties(benchmark::State& state) {
  const std::vector<double> a = Tenths(7919, 0);
  const std::vector<double> b = Tenths(6007, 5);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeResults(a, b));
}
BENCHMARK(BM_ComputeResults_40000_Ties)->Unit(benchmark::kMillisecond);

// A clear difference (t about 20).
void BM_ComputeResults_40000_Ties_Separated(benchmark::State& state) {
  const std::vector<double> a = Tenths(7919, 0);
  const std::vector<double> b = Tenths(6007, 40);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeResults(a, b));
}
BENCHMARK(BM_ComputeResults_40000_Ties_Separated)->Unit(benchmark::kMillisecond);

// Means equal but for a tiny difference (t about 1e-5): the t-test series
// would run to their bound of 3 million terms; it is foreseen and the
// continued fraction gives the p-values at once.
void BM_ComputeResults_40000_NearlyEqualMeans(benchmark::State& state) {
  std::vector<double> a = Tenths(7919, 0);
  std::vector<double> b = Tenths(6007, 0);
  b[0] += 0.1;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeResults(a, b));
}
BENCHMARK(BM_ComputeResults_40000_NearlyEqualMeans)->Unit(benchmark::kMillisecond);

// The slowest data left: t about 0.65 with Welch's 68,000 df, where Welch's
// series ends just below its bound (2.95 million terms) and must be summed
// term by term to keep its bits; Student's is foreseen to reach the bound.
void BM_ComputeResults_40000_SeriesJustBelowTheBound(benchmark::State& state) {
  std::vector<double> a = Tenths(7919, 0);
  std::vector<double> b = Tenths(6007, 0);
  b[0] += 7000.0;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeResults(a, b));
}
BENCHMARK(BM_ComputeResults_40000_SeriesJustBelowTheBound)->Unit(benchmark::kMillisecond);

}  // namespace
