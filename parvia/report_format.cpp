/*
 * Builds the code page 932 texts and the colour shared by the window's report and the printed
 * page, converting UTF-8 constants through sj and numbers through formatPicture pictures.
 */
#include "parvia/report_format.hpp"

#include <algorithm>
#include <cmath>

#include "parvia/texts.hpp"
#include "suite/test_texts.hpp"
#include "ui/text/number_format.hpp"

namespace morvane::parvia {

using text::formatPicture;
using text::Sjis;

Sjis labelText(stats::TestLabel label) { return sj(suite::TestLabelText(label)); }

ui::Rgb tStatisticColour(const PairedReport& r) { return r.normalityClass == 1 ? ui::color::black : ui::color::grey; }

namespace {
Sjis countLine(const char* open, double count) {
  // The count is trimmed, so a df of 9 formatted in nine places gives just 9 between the opening
  // and closing texts.
  return sj(open) + text::trim(formatPicture(count, "#########")) + sj(texts::statisticClose);
}
}  // namespace

Sjis tStatisticText(const PairedReport& r) { return countLine(texts::tStatisticOpen, r.pairedT.df); }

Sjis signedRankCountText(const PairedReport& r) { return countLine(texts::signedRankOpen, r.signedRank.count); }

Sjis statisticWithLabel(double value, std::string_view picture, stats::TestLabel label) {
  return formatPicture(value, picture) + " " + labelText(label);
}

Sjis pValueText(double p) {
  // Adding 0 turns a negative zero into a positive one.
  const double bounded = std::isnan(p) ? 1.0 : std::clamp(p, 0.0, 1.0) + 0.0;
  return formatPicture(bounded, "##.########");
}

Sjis signedRankPText(const PairedReport& r) {
  // Only an approximate result shows its p; otherwise the table decided and the fixed table text
  // stands in its place.
  return r.signedRank.approximate ? pValueText(r.signedRank.p) : sj(texts::pByTable);
}

}  // namespace morvane::parvia
