// Time of Indiva's whole calculate command on two groups of 40,000 values:
// compaction of the list, calculation, histograms and the report drawn on
// the window. The prescribed pauses are skipped; the progress phases still
// yield 624 times to an empty event queue.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "bench/sample_data.hpp"
#include "indiva/indiva.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"

namespace {

using namespace morvane;

void BM_CalculateCommand_40000(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "morvane-calculate-bench";
  std::filesystem::create_directories(dir / "SYS_F");
  std::filesystem::current_path(dir);
  ui::fake::FakeServices fakes;
  indiva::Indiva program;
  ui::Runtime::instance().dispatch([&] { program.startup(); });
  program.form().fire("MAINFORM_START");
  const auto lines = bench::calculationRows();
  for (auto _ : state) {
    program.form().listBox("LIST1").replaceAll(lines);
    program.form().button("BUTTON3").userClick();
  }
  if (program.state().lastCalculation != indiva::CalculationEnd::Completed) state.SkipWithError("not completed");
}
BENCHMARK(BM_CalculateCommand_40000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  morvane::ui::Runtime::instance().setPausesEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
