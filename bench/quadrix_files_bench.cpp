// Quadrix's save, open and paste of a 2x2 table, run as the window runs them
// (offscreen, with the platform services faked). The fixed pauses of the
// commands are switched off: only the work is timed. The open includes the
// calculation that follows it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/started_program.hpp"
#include "quadrix/quadrix.hpp"

using namespace morvane;
namespace fs = std::filesystem;

namespace {

// The table every command works on: counts near the largest the program
// takes, and a title.
class Program : public bench::StartedProgram<quadrix::Quadrix> {
 public:
  Program() {
    const char* counts[] = {"123456789", "5", "3", "987654321"};
    const char* boxes[] = {"EDIT11", "EDIT12", "EDIT13", "EDIT14"};
    for (int i = 0; i < 4; ++i) box(boxes[i]).setText(counts[i]);
    box("EDIT1").setText(text::toSjis("喫煙と肺疾患"));
  }
  quadrix::Quadrix& quadrix() { return program(); }
};

void SaveTable(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    program.fakes().fileDialogs.answers = {fs::absolute("Quadrix_DAT/bench.CSV")};
    program.quadrix().form().fire("BUTTON2_ON");
  }
  if (!fs::exists("Quadrix_DAT/bench.CSV")) state.SkipWithError("not saved");
}
BENCHMARK(SaveTable)->Unit(benchmark::kMillisecond);

void OpenTable(benchmark::State& state) {
  Program program;
  program.fakes().fileDialogs.answers = {fs::absolute("Quadrix_DAT/bench.CSV")};
  program.quadrix().form().fire("BUTTON2_ON");
  for (auto _ : state) {
    program.fakes().fileDialogs.answers = {fs::absolute("Quadrix_DAT/bench.CSV")};
    program.quadrix().form().fire("BUTTON1_ON");
  }
  if (program.quadrix().state().lastCalculation != quadrix::CalculationEnd::Completed)
    state.SkipWithError("not opened");
}
BENCHMARK(OpenTable)->Unit(benchmark::kMillisecond);

// The calculation alone, with its paced progress display (five phases of
// 100 yields and the 24 final squares, whatever the table): what the open
// spends after reading the file.
void CalculateTable(benchmark::State& state) {
  Program program;
  for (auto _ : state) program.quadrix().form().fire("BUTTON3_ON");
  if (program.quadrix().state().lastCalculation != quadrix::CalculationEnd::Completed) state.SkipWithError("failed");
}
BENCHMARK(CalculateTable)->Unit(benchmark::kMillisecond);

void PasteTable(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    program.fakes().clipboard.text = "123456789\t5\r\n3\t987654321\r\n";
    program.quadrix().form().fire("BUTTON9_ON");
  }
  if (program.quadrix().form().textBox("EDIT14").text() != "987654321") state.SkipWithError("not pasted");
}
BENCHMARK(PasteTable)->Unit(benchmark::kMillisecond);

}  // namespace
