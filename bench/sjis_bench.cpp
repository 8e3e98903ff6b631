// Conversion of a large clipboard text to code page 932. A binary block
// copied as text holds mostly characters that code page 932 lacks, each of
// which becomes "?"; a spreadsheet block holds none. Both should take a
// time proportional to the text (10 MB well under 200 ms).

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "ui/text/sjis.hpp"

namespace {

constexpr std::size_t megabytes = 10;

// Random bytes read as Latin-1, as binary data comes out of a clipboard.
std::string binaryText() {
  std::mt19937 random(1);
  std::string text;
  while (text.size() < megabytes * 1000000) {
    const unsigned byte = random() & 0xFF;
    if (byte < 0x80) {
      text += static_cast<char>(byte);
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

std::string spreadsheetText() {
  std::string text;
  while (text.size() < megabytes * 1000000) text += "12.5\t３４５\r\n見出し\t-0.25\r\n";
  return text;
}

void ToSjisBinary10MB(benchmark::State& state) {
  const std::string text = binaryText();
  for (auto _ : state) benchmark::DoNotOptimize(morvane::text::toSjis(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ToSjisBinary10MB)->Unit(benchmark::kMillisecond);

void ToSjisSpreadsheet10MB(benchmark::State& state) {
  const std::string text = spreadsheetText();
  for (auto _ : state) benchmark::DoNotOptimize(morvane::text::toSjis(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ToSjisSpreadsheet10MB)->Unit(benchmark::kMillisecond);

}  // namespace
