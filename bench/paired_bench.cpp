// Time of the whole paired calculation at the largest data set the program
// accepts: 40,000 pairs.
//
// Memory: one calculation takes about 2 MB in a few blocks and frees all but
// the differences.  Left to its default thresholds, glibc hands that memory
// back to the kernel after each iteration and takes it again in the next,
// and on a virtual machine each fresh page costs tens of microseconds to
// fault in: 10 ms and more of an iteration that computes in 3.  main()
// therefore keeps freed memory in the process, as a program that calculates
// again and again does in effect; BM_PairedReport_40000_FreshMemory shows
// the time with every page fresh.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

#include "parvia/paired_report.hpp"

namespace {

using morvane::parvia::ComputePairedReport;

// Values of four decimals from 0 to 99.9999 in a scrambled order.
std::vector<double> Scrambled(long long multiplier) {
  std::vector<double> v;
  v.reserve(40000);
  for (long long i = 0; i < 40000; ++i) v.push_back(static_cast<double>(i * multiplier % 1'000'000) / 1e4);
  return v;
}

// B = A + a difference of its own order, shifted by `shift`: many tied |d|
// and some zero differences.
std::vector<double> Shifted(const std::vector<double>& a, double shift) {
  std::vector<double> b(a);
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] += static_cast<double>(static_cast<long long>(i) * 7919 % 2001 - 1000) / 1e3 + shift;
  return b;
}

// A small mean difference (t about 2.5): the t series takes some 100,000 terms.
void BM_PairedReport_40000(benchmark::State& state) {
  const std::vector<double> a = Scrambled(7919);
  const std::vector<double> b = Shifted(a, 0.0072);
  for (auto _ : state) benchmark::DoNotOptimize(ComputePairedReport(a, b));
  state.counters["t"] = ComputePairedReport(a, b).pairedT.t;
}
BENCHMARK(BM_PairedReport_40000)->Unit(benchmark::kMillisecond);

// A clear difference (t about 30).
void BM_PairedReport_40000_Separated(benchmark::State& state) {
  const std::vector<double> a = Scrambled(7919);
  const std::vector<double> b = Shifted(a, 0.1);
  for (auto _ : state) benchmark::DoNotOptimize(ComputePairedReport(a, b));
  state.counters["t"] = ComputePairedReport(a, b).pairedT.t;
}
BENCHMARK(BM_PairedReport_40000_Separated)->Unit(benchmark::kMillisecond);

// A mean difference of almost 0: a t series that could not end within its
// bound, evaluated by the continued fraction instead.
void BM_PairedReport_40000_NearlyZeroMean(benchmark::State& state) {
  const std::vector<double> a = Scrambled(7919);
  std::vector<double> b = Shifted(a, 0.0);
  b[1] += 0.0001;
  for (auto _ : state) benchmark::DoNotOptimize(ComputePairedReport(a, b));
  state.counters["t"] = ComputePairedReport(a, b).pairedT.t;
}
BENCHMARK(BM_PairedReport_40000_NearlyZeroMean)->Unit(benchmark::kMillisecond);

// The typical case with the memory given back to the kernel before each
// calculation, so that every page it touches is faulted in anew.
void BM_PairedReport_40000_FreshMemory(benchmark::State& state) {
  const std::vector<double> a = Scrambled(7919);
  const std::vector<double> b = Shifted(a, 0.0072);
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ComputePairedReport(a, b));
  }
}
BENCHMARK(BM_PairedReport_40000_FreshMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
