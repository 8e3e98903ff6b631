// Parvia's paired data handling at its largest, run as the window runs it
// (offscreen, platform services faked, fixed pauses switched off): one pair
// typed into a list of 40,000 rows, the pair filter with the list rewrite,
// and the open and two-column paste of 40,000 pairs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "bench/sample_data.hpp"
#include "bench/started_program.hpp"
#include "parvia/parvia.hpp"
#include "twosample/data_list_line.hpp"

using namespace morvane;
namespace fs = std::filesystem;

namespace {

constexpr int rows = 40000;

// Parvia as the window runs it, with its data list filled at once.
class Program : public bench::StartedProgram<parvia::Parvia> {
 public:
  // Rows 1 to `length`; every `gap`-th row without its B value (0: none).
  void fill(int length, int gap = 0) {
    auto& data = state().data;
    std::vector<text::Sjis> lines;
    lines.reserve(static_cast<std::size_t>(length));
    for (int i = 1; i <= length; ++i) {
      data.valuesA[i] = std::to_string(i % 1000) + ".25";
      data.valuesB[i] = gap > 0 && i % gap == 0 ? "" : std::to_string(i % 997 + 1);
      lines.push_back(twosample::DataListLine(i, data.valuesA[i], data.valuesB[i]));
    }
    data.countA = data.countB = length;
    list().replaceAll(std::move(lines));
    QApplication::processEvents();
  }
};

// A pair typed, A then B, each with Enter, into a list that grows from
// 39,800 to 40,000 rows.
constexpr int typedPairs = 200;
void TypeOnePair(benchmark::State& state) {
  Program p;
  p.fill(rows - typedPairs);
  for (auto _ : state) {
    p.box("EDIT5").setFocus();
    p.box("EDIT5").userType("12.5\r\n");
    p.box("EDIT6").userType("13\r\n");
    QApplication::processEvents();
  }
  if (p.list().count() != rows) state.SkipWithError("not entered");
}
BENCHMARK(TypeOnePair)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(typedPairs);

// The pair filter over 2 x 40,000 cells and the list rewritten with the
// pairs, as the export and the prints run it.
void FilterPairs(benchmark::State& state) {
  Program p;
  for (auto _ : state) {
    state.PauseTiming();
    p.fill(rows, 10);
    state.ResumeTiming();
    p.program().SOROERU();
    QApplication::processEvents();
  }
  if (p.list().count() != rows - rows / 10) state.SkipWithError("not filtered");
}
BENCHMARK(FilterPairs)->Unit(benchmark::kMillisecond)->UseRealTime();

void PastePairs(benchmark::State& state) {
  Program p;
  const std::string text = bench::twoColumnText(rows, 1);
  for (auto _ : state) {
    p.paste(text);
  }
  if (p.list().count() != rows) state.SkipWithError("not pasted");
}
BENCHMARK(PastePairs)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenPairs(benchmark::State& state) {
  Program p;
  p.paste(bench::twoColumnText(rows, 1));
  p.saveAs(fs::path("Parvia_DAT/bench.CSV"));
  for (auto _ : state) {
    p.open(fs::path("Parvia_DAT/bench.CSV"));
  }
  if (p.state().data.countA != rows) state.SkipWithError("not opened");
}
BENCHMARK(OpenPairs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
