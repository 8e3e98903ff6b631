#pragma once
// The inputs the benchmarks feed the programs at their largest: the same
// numbers every run, so that timings compare between builds.

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "twosample/data_list_line.hpp"

namespace morvane::bench {

// The data list with two groups of 40,000 values of one decimal, many tied.
inline std::vector<text::Sjis> calculationRows() {
  std::vector<text::Sjis> lines;
  lines.reserve(40000);
  for (int i = 0; i < 40000; ++i) {
    const std::string a = std::to_string((i * 7919 % 1000) / 10.0).substr(0, 5);
    const std::string b = std::to_string((i * 6007 % 1000 + 5) / 10.0).substr(0, 5);
    lines.push_back(twosample::DataListLine(i + 1, a, b));
  }
  return lines;
}

// Two tab-separated columns as a spreadsheet copies them: up to 9 bytes with
// a few decimals, drawn from smallest to 9999999.
inline std::string twoColumnText(int rows, int smallest) {
  std::mt19937 random(1);
  std::uniform_int_distribution<int> value(smallest, 9999999);
  std::string text;
  char line[64];
  for (int i = 0; i < rows; ++i) {
    std::snprintf(line, sizeof line, "%.2f\t%d\r\n", value(random) / 100.0, value(random));
    text += line;
  }
  return text;
}

}  // namespace morvane::bench
