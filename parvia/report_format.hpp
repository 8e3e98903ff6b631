#pragma once
// What the window's report and the printed page write alike: the labels and
// statistic lines as code page 932, the p-values as kept for the page, and
// the colours of the advice rows and statistic lines.

#include <string_view>

#include "parvia/paired_report.hpp"
#include "stats/test_label.hpp"
#include "ui/colors.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::parvia {

inline text::Sjis sj(std::string_view utf8) { return text::toSjis(utf8); }

text::Sjis labelText(stats::TestLabel label);

// The t statistic is black when the differences are normal (class 1), as
// the test then applies; else grey.
ui::Rgb tStatisticColour(const PairedReport& r);

// "T( df ) =  " and "Sum( m ) =  ", the count without blanks.
text::Sjis tStatisticText(const PairedReport& r);
text::Sjis signedRankCountText(const PairedReport& r);
// The statistic in `picture`, a blank and its label.
text::Sjis statisticWithLabel(double value, std::string_view picture, stats::TestLabel label);

// A p-value in "##.########", bounded to [0, 1] so that it never reads as a
// negative zero or a star-filled field.
text::Sjis pValueText(double p);
// The signed-rank p-value, or "標本数不足" when the table decided.
text::Sjis signedRankPText(const PairedReport& r);

}  // namespace morvane::parvia
