#pragma once
// What the window's report and the printed page write alike: the labels as
// code page 932, the colours of the advice rows and of the statistic lines.

#include <string_view>

#include "indiva/advice.hpp"
#include "stats/test_label.hpp"
#include "suite/test_texts.hpp"
#include "ui/colors.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::indiva {

inline text::Sjis sj(std::string_view utf8) { return text::toSjis(utf8); }

inline text::Sjis labelText(stats::TestLabel l) { return sj(suite::TestLabelText(l)); }

// A statistic line is black when its test applies to the data, else grey.
inline ui::Rgb statisticColour(bool applies) { return applies ? ui::color::black : ui::color::grey; }

}  // namespace morvane::indiva
