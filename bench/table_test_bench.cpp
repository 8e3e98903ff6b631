// Time of the 2x2 table test at the extremes of the counts the program
// accepts (0 to 999999999 each): Fisher's tail with its longest sums and the
// chi-square test with the largest statistic.
#include <benchmark/benchmark.h>

#include "stats/fisher_exact_2x2.hpp"
#include "stats/yates_chi_square.hpp"

namespace {

using morvane::stats::Table2x2;

void BM_Fisher(benchmark::State& state, Table2x2 table) {
  for (auto _ : state) benchmark::DoNotOptimize(morvane::stats::FisherExact2x2(table));
}
// Lower tails of six terms with every count near the limit.
BENCHMARK_CAPTURE(BM_Fisher, LowerTail_LargeCounts, Table2x2{5, 999999999, 5, 999999998})
    ->Unit(benchmark::kMicrosecond);
// Upper tails: the tail cell above its expected count, summed upward.
BENCHMARK_CAPTURE(BM_Fisher, UpperTail_LargeCounts, Table2x2{5, 5, 999999998, 999999999})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fisher, UpperTail_WideRange, Table2x2{5, 70000, 70000, 999999999})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fisher, SmallTable, Table2x2{3, 1, 1, 3})->Unit(benchmark::kMicrosecond);

void BM_YatesChiSquare(benchmark::State& state, Table2x2 table) {
  for (auto _ : state) benchmark::DoNotOptimize(morvane::stats::YatesChiSquare(table));
}
BENCHMARK_CAPTURE(BM_YatesChiSquare, LargeStatistic, Table2x2{999999999, 6, 6, 999999999})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_YatesChiSquare, SmallTable, Table2x2{6, 6, 6, 6})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
