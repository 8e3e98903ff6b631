// Time of Indiva's whole calculate command on two groups of 40,000 values:
// compaction of the list, calculation, histograms and the report drawn on
// the window. The prescribed pauses are skipped; the progress phases still
// yield 624 times to an empty event queue.
#include <benchmark/benchmark.h>

#include "bench/sample_data.hpp"
#include "bench/started_program.hpp"
#include "indiva/indiva.hpp"

namespace {

using namespace morvane;

void BM_CalculateCommand_40000(benchmark::State& state) {
  bench::StartedProgram<indiva::Indiva> program;
  const auto lines = bench::calculationRows();
  for (auto _ : state) {
    program.list().replaceAll(lines);
    program.form().button("BUTTON3").userClick();
  }
  if (program.state().lastCalculation != indiva::CalculationEnd::Completed) state.SkipWithError("not completed");
}
BENCHMARK(BM_CalculateCommand_40000)->Unit(benchmark::kMillisecond);

}  // namespace
