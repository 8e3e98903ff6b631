// The advice tables of the paired report.  The normality of the differences
// decides which test the sentences recommend: a normal sample the paired t
// test, a symmetric one the t test with a warning, a skewed one the
// signed-rank test alone.
//
// The texts are UTF-8 and exact; they are converted to code page 932 where
// they are drawn.  The first line of NormalityAdvice's class 1 opens with the
// half-width bracket "｢" and closes with the full-width "」".  A line that
// names the level takes the LevelWord of its section's label.
#include "parvia/paired_advice.hpp"

#include <cstddef>

#include "suite/test_texts.hpp"
#include "suite/texts.hpp"

namespace morvane::parvia {

// Row fields: class, label key, font size, colour, lines drawn, level word
// first, lines.
constexpr std::array<AdviceRow, 3> NormalityAdvice{{
    {1,
     LabelKey::Any,
     12,
     AdviceColour::Blue,
     3,
     false,
     {"B-A group は、｢正規分布」といえます(正規分布でない", "とはいえない)。(3)対応のあるt検定(Paired t test)を",
      "適用可能です。"}},
    {2,
     LabelKey::Any,
     12,
     AdviceColour::Navy,
     3,
     false,
     {"対称形の分布ですが、厳密な「正規分布」の標本とはい", "えません。分布型を再検討し、場合によっては(4)Wilco",
      "xonの符号付順位和検定の結果を参照して下さい。"}},
    {3,
     LabelKey::Any,
     12,
     AdviceColour::Red,
     3,
     false,
     {"B-A group は、「正規分布」といえず、(3)対応のあるt", "検定(Paired t test)を適用できません。(4)Wilcoxonの",
      "符号付順位和検定の結果を参照して下さい。"}},
}};

constexpr std::array<AdviceRow, 6> PairedTAdvice{{
    {1, LabelKey::NotSignificant, 14, AdviceColour::Blue, 1, false, {suite::texts::noSignificantDifference}},
    {1, LabelKey::Significant, 14, AdviceColour::Blue, 1, true, {suite::texts::significantSentence}},
    {2,
     LabelKey::NotSignificant,
     12,
     AdviceColour::Navy,
     3,
     false,
     {suite::texts::noSignificantDifference, "但し、標本の正規性に問題があります。標本の分布型を",
      "再検討して下さい。"}},
    {2,
     LabelKey::Significant,
     12,
     AdviceColour::Navy,
     3,
     true,
     {suite::texts::significantSentence, suite::texts::normalityQuestioned, suite::texts::reviewDistribution}},
    {3,
     LabelKey::NotSignificant,
     12,
     AdviceColour::Red,
     3,
     false,
     {suite::texts::noSignificantDifference, suite::texts::normalityRejected, suite::texts::testNotApplicable}},
    {3,
     LabelKey::Significant,
     12,
     AdviceColour::Red,
     3,
     true,
     {suite::texts::significantSentence, suite::texts::normalityRejected, suite::texts::testNotApplicable}},
}};

// "(検定不能)" has its own row: it is neither "( N.S. )" nor significant.
constexpr std::array<AdviceRow, 3> SignedRankAdvice{{
    {0,
     LabelKey::Untestable,
     14,
     AdviceColour::Red,
     2,
     false,
     {"標本数が少ないため、検定不能です。", "または、検定に不適切な標本です。"}},
    {0, LabelKey::NotSignificant, 14, AdviceColour::Blue, 1, false, {suite::texts::noSignificantDifference}},
    {0, LabelKey::Significant, 14, AdviceColour::Blue, 1, true, {suite::texts::significantSentence}},
}};

namespace {

bool LabelMatches(LabelKey key, stats::TestLabel label) {
  switch (key) {
    case LabelKey::Any:
      return true;
    case LabelKey::NotSignificant:
      return label == stats::TestLabel::NotSignificant;
    case LabelKey::Significant:
      return label != stats::TestLabel::NotSignificant && label != stats::TestLabel::Untestable;
    case LabelKey::Untestable:
      return label == stats::TestLabel::Untestable;
  }
  return false;
}

// The first row whose keys match; the tables are complete, so the last row
// is only a guard against a class outside 1..3.
template <std::size_t N>
const AdviceRow& FirstMatch(const std::array<AdviceRow, N>& rows, int normalityClass, stats::TestLabel label) {
  for (const AdviceRow& row : rows) {
    if (row.normalityClass != 0 && row.normalityClass != normalityClass) continue;
    if (LabelMatches(row.label, label)) return row;
  }
  return rows.back();
}

}  // namespace

const AdviceRow& SelectNormalityAdvice(int normalityClass) {
  return FirstMatch(NormalityAdvice, normalityClass, stats::TestLabel::NotSignificant);
}

const AdviceRow& SelectPairedTAdvice(int normalityClass, stats::TestLabel tLabel) {
  return FirstMatch(PairedTAdvice, normalityClass, tLabel);
}

const AdviceRow& SelectSignedRankAdvice(stats::TestLabel srLabel) { return FirstMatch(SignedRankAdvice, 0, srLabel); }

Advice ResolveAdvice(const AdviceRow& row, stats::TestLabel label) {
  Advice a;
  a.fontSize = row.fontSize;
  a.colour = row.colour;
  a.lineCount = row.lineCount;
  for (int i = 0; i < row.lineCount; ++i) a.lines[i] = std::string(row.lines[i]);
  if (row.levelWord) a.lines[0] = std::string(suite::LevelWord(label)) + a.lines[0];
  return a;
}

}  // namespace morvane::parvia
