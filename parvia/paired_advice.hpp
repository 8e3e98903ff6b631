#pragma once
// The advice sentences of the paired report: on the normality of the
// differences, after the paired t test and after the signed-rank test; their
// tables, the choice of a row and its lines written out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "stats/test_label.hpp"
#include "suite/advice_colour.hpp"

namespace morvane::parvia {

using suite::AdviceColour;

// Which labels of its section a row applies to.  Significant is every label
// but "( N.S. )" and "(検定不能)".
enum class LabelKey : std::uint8_t { Any, NotSignificant, Significant, Untestable };

// One row of an advice table: its keys (normality class 0 = any), font size
// on the window in pixels, colour and lines.  lineCount lines are drawn; when
// levelWord is set the first one opens with the LevelWord of the label.
struct AdviceRow {
  int normalityClass = 0;
  LabelKey label = LabelKey::Any;
  int fontSize = 14;
  AdviceColour colour = AdviceColour::Blue;
  int lineCount = 0;
  bool levelWord = false;
  std::array<std::string_view, 3> lines{};
};

// The tables, in the order in which their rows are tried.
extern const std::array<AdviceRow, 3> NormalityAdvice;   // by normality class 1..3
extern const std::array<AdviceRow, 6> PairedTAdvice;     // by normality class and tLabel
extern const std::array<AdviceRow, 3> SignedRankAdvice;  // by srLabel

// The row that applies.
const AdviceRow& SelectNormalityAdvice(int normalityClass);
const AdviceRow& SelectPairedTAdvice(int normalityClass, stats::TestLabel tLabel);
const AdviceRow& SelectSignedRankAdvice(stats::TestLabel srLabel);

// A row with its lines written out for a section whose label is `label`.
struct Advice {
  int fontSize = 14;
  AdviceColour colour = AdviceColour::Blue;
  int lineCount = 0;
  std::array<std::string, 3> lines;  // "" past lineCount
};
Advice ResolveAdvice(const AdviceRow& row, stats::TestLabel label);

}  // namespace morvane::parvia
