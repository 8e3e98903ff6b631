#pragma once
// The verdict of a test as the window and the page write it: its text, the
// level word of its first sentence and the three sentence lines.

#include <array>

#include "stats/test_label.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::quadrix {

using text::Sjis;

Sjis verdictText(stats::TestLabel label);
bool isSignificant(stats::TestLabel label);
// The three lines of the verdict sentences.
std::array<Sjis, 3> verdictLines(stats::TestLabel label);

}  // namespace morvane::quadrix
