#pragma once
// The advice sentences of Indiva's report: their tables, the choice of a row
// and its lines written out (see advice.cpp).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "stats/test_label.hpp"
#include "suite/advice_colour.hpp"

namespace morvane::indiva {

using stats::TestLabel;

using suite::AdviceColour;

// Which test labels a row applies to.
enum class LabelKey : std::uint8_t { NotSignificant, Significant, Any };

// One line of advice: `before`, then the LevelWord of the section's label when
// `levelWord` is set, then `after`.
struct AdviceLine {
  std::string_view before;
  bool levelWord = false;
  std::string_view after;
};

// One row of an advice table with its keys (0 = any class or verdict), font
// size in pixels, colour and lines.  lineCount lines are drawn; an empty line
// among them draws nothing at its place.
struct AdviceRow {
  int normalityClass = 0;
  int varianceVerdict = 0;
  LabelKey label = LabelKey::Any;
  int fontSize = 14;
  AdviceColour colour = AdviceColour::Blue;
  int lineCount = 0;
  std::array<AdviceLine, 3> lines{};
};

// The tables, in the order in which their rows are tried.
extern const std::array<AdviceRow, 5> NormalityAdvice;  // by NormalityAdviceRule 1..5
extern const std::array<AdviceRow, 6> VarianceAdvice;   // by class and labelF
extern const std::array<AdviceRow, 9> StudentAdvice;    // by class, verdict and labelStudent
extern const std::array<AdviceRow, 9> WelchAdvice;      // by class, verdict and labelWelch
extern const std::array<AdviceRow, 2> RankSumAdvice;    // by labelRank

// Whether a row keyed so applies to a section whose label is `label`.
bool LabelMatches(LabelKey key, TestLabel label);

// The row that applies.  Every table covers all its keys.
const AdviceRow& SelectNormalityAdvice(int rule);
const AdviceRow& SelectVarianceAdvice(int normalityClass, TestLabel labelF);
const AdviceRow& SelectStudentAdvice(int normalityClass, int varianceVerdict, TestLabel labelStudent);
const AdviceRow& SelectWelchAdvice(int normalityClass, int varianceVerdict, TestLabel labelWelch);
const AdviceRow& SelectRankSumAdvice(TestLabel labelRank);

// A row with its lines written out for a section whose label is `label`.
struct Advice {
  int fontSize = 14;
  AdviceColour colour = AdviceColour::Blue;
  int lineCount = 0;
  std::array<std::string, 3> lines;
};
Advice ResolveAdvice(const AdviceRow& row, TestLabel label);

}  // namespace morvane::indiva
