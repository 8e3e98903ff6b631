// The workbench's file and paste commands on 40,000 rows, run as the window
// runs them (offscreen, with the platform services faked). The fixed pauses
// of the commands are switched off: only the work is timed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "bench/sample_data.hpp"
#include "bench/started_program.hpp"
#include "indiva/indiva.hpp"
#include "twosample/data_file.hpp"
#include "twosample/paste_parser.hpp"

using namespace morvane;
namespace fs = std::filesystem;

namespace {

constexpr int rows = 40000;

using Program = bench::StartedProgram<indiva::Indiva>;

void PasteTwoColumns(benchmark::State& state) {
  Program program;
  const std::string text = bench::twoColumnText(rows, 0);
  for (auto _ : state) {
    program.paste(text);
  }
  if (program.list().count() != rows) state.SkipWithError("not pasted");
  state.counters["clipboard_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(PasteTwoColumns)->Unit(benchmark::kMillisecond);

// A 10 MB block copied from a binary file, from the click to the refusal:
// nearly every character is one that code page 932 lacks.
void PasteBinaryClipboard10MB(benchmark::State& state) {
  Program program;
  std::mt19937 random(1);
  std::string text;
  while (text.size() < 10000000) {
    const unsigned byte = random() & 0xFF;
    text += byte < 0x80 ? std::string(1, static_cast<char>(byte))
                        : std::string{static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
  }
  for (auto _ : state) {
    program.fakes().messages.shown.clear();
    program.paste(text);
  }
  const auto& shown = program.fakes().messages.shown;
  if (shown.empty() || shown.back().caption != "CAN NOT PASTE") state.SkipWithError("not refused");
}
BENCHMARK(PasteBinaryClipboard10MB)->Unit(benchmark::kMillisecond);

void SaveDataFile(benchmark::State& state) {
  Program program;
  program.paste(bench::twoColumnText(rows, 0));
  for (auto _ : state) {
    program.saveAs(fs::path("Indiva_DAT/bench.CSV"));
  }
  if (!fs::exists("Indiva_DAT/bench.CSV")) state.SkipWithError("not saved");
}
BENCHMARK(SaveDataFile)->Unit(benchmark::kMillisecond);

void OpenDataFile(benchmark::State& state) {
  Program program;
  program.paste(bench::twoColumnText(rows, 0));
  program.saveAs(fs::path("Indiva_DAT/bench.CSV"));
  for (auto _ : state) {
    program.open(fs::path("Indiva_DAT/bench.CSV"));
  }
  if (program.state().data.countA != rows) state.SkipWithError("not opened");
}
BENCHMARK(OpenDataFile)->Unit(benchmark::kMillisecond);

// A data file whose title line holds 50 MB, from the click to the refusal:
// the window must answer again within a second, the data on screen kept.
void OpenDataFileWith50MBTitle(benchmark::State& state) {
  Program program;
  program.paste(bench::twoColumnText(rows, 0));
  {
    std::ofstream out("Indiva_DAT/title.CSV", std::ios::binary);
    out << std::string(50u << 20, 't') << ", , \r\nA,B, \r\n1,2, \r\n";
  }
  program.state().data.modifiedCount.reset();  // no question before the open
  for (auto _ : state) {
    program.fakes().messages.shown.clear();
    program.open(fs::path("Indiva_DAT/title.CSV"));
  }
  const auto& shown = program.fakes().messages.shown;
  if (shown.empty() || shown.back().caption != "CAN NOT USE") state.SkipWithError("not refused");
  if (program.list().count() != rows) state.SkipWithError("the data on screen was not kept");
}
BENCHMARK(OpenDataFileWith50MBTitle)->Unit(benchmark::kMillisecond);

// The parsers alone.
void ParsePasteText(benchmark::State& state) {
  const std::string text = bench::twoColumnText(rows, 0);
  for (auto _ : state) benchmark::DoNotOptimize(twosample::parsePasteText(text, twosample::PasteShape::TwoColumns));
}
BENCHMARK(ParsePasteText)->Unit(benchmark::kMillisecond);

void ReadDataFile(benchmark::State& state) {
  std::string bytes = "t, , \r\nA,B, \r\n";
  for (int i = 0; i < rows; ++i) bytes += " 12345.678  , 98765        , \r\n";
  for (auto _ : state) {
    auto content = twosample::readDataFile(bytes);
    benchmark::DoNotOptimize(twosample::checkDataValues(content));
  }
}
BENCHMARK(ReadDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
