// Time of Parvia's whole calculate command on 40,000 pairs: the pair filter
// of the list, the paired calculation, the three histograms and the report
// drawn on the window. The prescribed pauses are skipped; the progress
// phases still yield to an empty event queue.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/started_program.hpp"
#include "parvia/parvia.hpp"
#include "twosample/data_list_line.hpp"

namespace {

using namespace morvane;

// Many tied differences of both signs, some of them 0.
std::vector<text::Sjis> rows() {
  std::vector<text::Sjis> lines;
  lines.reserve(40000);
  for (int i = 0; i < 40000; ++i) {
    const std::string a = std::to_string((i * 7919 % 1000) / 10.0).substr(0, 5);
    const std::string b = std::to_string((i * 7919 % 1000 + i * 6007 % 97 - 40) / 10.0).substr(0, 5);
    lines.push_back(twosample::DataListLine(i + 1, a, b));
  }
  return lines;
}

void BM_PairedCalculateCommand_40000(benchmark::State& state) {
  bench::StartedProgram<parvia::Parvia> program;
  const auto lines = rows();
  for (auto _ : state) {
    program.list().replaceAll(lines);
    program.form().button("BUTTON3").userClick();
  }
  if (program.state().lastCalculation != parvia::CalculationEnd::Completed) state.SkipWithError("not completed");
}
BENCHMARK(BM_PairedCalculateCommand_40000)->Unit(benchmark::kMillisecond);

}  // namespace
