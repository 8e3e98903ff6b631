#pragma once
// The data list's lines for values a test gives, numbered from 1.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "twosample/data_list_line.hpp"

namespace morvane::twosample::testing {

using text::Sjis;
using Rows = std::vector<std::pair<Sjis, Sjis>>;

// A line a row, A and B as given.
inline std::vector<Sjis> listLinesOf(const Rows& rows) {
  std::vector<Sjis> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    lines.push_back(DataListLine(static_cast<int>(i + 1), rows[i].first, rows[i].second));
  }
  return lines;
}

// Two columns side by side; the shorter one is padded with empty cells.
inline std::vector<Sjis> listLinesOf(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<Sjis> lines;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    lines.push_back(DataListLine(static_cast<int>(i + 1), i < a.size() ? a[i] : "", i < b.size() ? b[i] : ""));
  }
  return lines;
}

}  // namespace morvane::twosample::testing
