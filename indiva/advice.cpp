// The advice tables of the report: for each section the sentences that
// recommend or discourage its test, chosen by the normality class of the two
// groups, the verdict on their variances and the section's own label.  Both
// groups normal: Student's t when the variances are equal, Welch's t when they
// are not; a doubt about normality: the same with a warning; both groups
// skewed: the rank-sum test alone.
//
// The texts are UTF-8 and exact, trailing blanks included (the first line of
// the last WelchAdvice row ends in one ASCII blank, that of its sixth row in
// none); they are converted to code page 932 where they are drawn.  A line
// that names the level takes the LevelWord of the section's own label, so a
// row that uses it is only ever chosen for a significant label.
#include "indiva/advice.hpp"

#include <cstddef>
#include <span>
#include <utility>

#include "suite/test_texts.hpp"
#include "suite/texts.hpp"

namespace morvane::indiva {

// Row fields: class, verdict, label key, font size, colour, lines drawn, lines.
constexpr std::array<AdviceRow, 5> NormalityAdvice{{
    {1,
     0,
     LabelKey::Any,
     14,
     AdviceColour::Blue,
     2,
     {{{"両群ともに「正規分布」といえます(正規分布でないとはいえない)。", false, ""},
       {"(3)～(5)のパラメトリック検定を適用可能です。", false, ""},
       {}}}},
    {2,
     0,
     LabelKey::Any,
     14,
     AdviceColour::Navy,
     2,
     {{{"両群ともに対称形の分布ですが、厳密な「正規分布」の標本とはいえません。", false, ""},
       {"標本の分布型を再検討し、場合によっては(6)Wilcoxon順位和検定の結果を参照して下さい。", false, ""},
       {}}}},
    {2,
     0,
     LabelKey::Any,
     14,
     AdviceColour::Navy,
     2,
     {{{"Ａ群は対称形の分布ですが、Ｂ群は非対称性を示し、「正規分布」とはいえません。", false, ""},
       {"標本の分布型を再検討し、場合によっては(6)Wilcoxon順位和検定の結果を参照して下さい。", false, ""},
       {}}}},
    {2,
     0,
     LabelKey::Any,
     14,
     AdviceColour::Navy,
     2,
     {{{"Ｂ群は対称形の分布ですが、Ａ群は非対称性を示し、「正規分布」とはいえません。", false, ""},
       {"標本の分布型を再検討し、場合によっては(6)Wilcoxon順位和検定の結果を参照して下さい。", false, ""},
       {}}}},
    {3,
     0,
     LabelKey::Any,
     14,
     AdviceColour::Red,
     2,
     {{{"両群ともに「正規分布」といえず、(3)～(5)のパラメトリック検定を適用できません。", false, ""},
       {"(6)Wilcoxon順位和検定の結果を参照して下さい。", false, ""},
       {}}}},
}};

// Rows are keyed on class and labelF only, and every verdict key is 0, so the verdict never
// narrows the choice. Each class has a NotSignificant row and then a Significant row, and only the
// Significant row splices the level word into its first line. For example, class 2 with a
// significant labelF takes the fourth row, drawn at 12 pixels.
constexpr std::array<AdviceRow, 6> VarianceAdvice{{
    {1,
     0,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Blue,
     3,
     {{{"等分散です。", false, ""},
       {"(4)Studentのｔ検定は、適用可能です。", false, ""},
       {"(5)Welchのｔ検定は、適用できません。", false, ""}}}},
    {1,
     0,
     LabelKey::Significant,
     14,
     AdviceColour::Navy,
     3,
     {{{"等分散性は、", true, "の有意水準で否定されました。"},
       {"従って、(4)Studentのｔ検定は適用できません。", false, ""},
       {"(5)Welchのｔ検定を適用して下さい。", false, ""}}}},
    {2,
     0,
     LabelKey::NotSignificant,
     12,
     AdviceColour::Navy,
     3,
     {{{"等分散です。", false, ""},
       {"(4)Studentのｔ検定は、適用可能です。但し、標本の正規性", false, ""},
       {"に問題があります。標本の分布型を再検討して下さい。", false, ""}}}},
    {2,
     0,
     LabelKey::Significant,
     12,
     AdviceColour::Navy,
     3,
     {{{"等分散性は、", true, "の有意水準で否定されました。従って、(4)"},
       {"Studentのｔ検定は適用できません。但し、標本の正規性に問", false, ""},
       {"題があります。標本の分布型を再検討して下さい。", false, ""}}}},
    {3,
     0,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Red,
     3,
     {{{"等分散です。", false, ""},
       {suite::texts::normalityRejected, false, ""},
       {suite::texts::testNotApplicable, false, ""}}}},
    {3,
     0,
     LabelKey::Significant,
     14,
     AdviceColour::Red,
     3,
     {{{"等分散性は、", true, "の有意水準で否定されました。"},
       {suite::texts::normalityRejected, false, ""},
       {suite::texts::testNotApplicable, false, ""}}}},
}};

// For verdict 1 the row depends on labelStudent, while the verdict 2 rows are keyed Any, so the
// label is ignored there. For example, class 3 with verdict 2 takes the last row whatever the
// label.
constexpr std::array<AdviceRow, 9> StudentAdvice{{
    {1,
     1,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Blue,
     3,
     {{{suite::texts::noSignificantDifference, false, ""}, {"", false, ""}, {"", false, ""}}}},
    {1,
     1,
     LabelKey::Significant,
     14,
     AdviceColour::Blue,
     3,
     {{{"", true, suite::texts::significantSentence}, {"", false, ""}, {"", false, ""}}}},
    {1,
     2,
     LabelKey::Any,
     14,
     AdviceColour::Red,
     3,
     {{{"Ｆ検定の結果、等分散性が否定され、この検定は適", false, ""}, {"用できません。", false, ""}, {"", false, ""}}}},
    {2,
     1,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Navy,
     3,
     {{{suite::texts::noSignificantDifference, false, ""},
       {suite::texts::normalityQuestioned, false, ""},
       {suite::texts::reviewDistribution, false, ""}}}},
    {2,
     1,
     LabelKey::Significant,
     14,
     AdviceColour::Navy,
     3,
     {{{"", true, suite::texts::significantSentence},
       {suite::texts::normalityQuestioned, false, ""},
       {suite::texts::reviewDistribution, false, ""}}}},
    {2,
     2,
     LabelKey::Any,
     14,
     AdviceColour::Red,
     3,
     {{{"Ｆ検定の結果、等分散性が否定され、この検定は適", false, ""},
       {"用できません。但し、標本の正規性に問題がありま", false, ""},
       {"す。標本の分布型を再検討して下さい。", false, ""}}}},
    {3,
     1,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Red,
     3,
     {{{suite::texts::noSignificantDifference, false, ""},
       {suite::texts::normalityRejected, false, ""},
       {suite::texts::testNotApplicable, false, ""}}}},
    {3,
     1,
     LabelKey::Significant,
     14,
     AdviceColour::Red,
     3,
     {{{"", true, suite::texts::significantSentence},
       {suite::texts::normalityRejected, false, ""},
       {suite::texts::testNotApplicable, false, ""}}}},
    {3,
     2,
     LabelKey::Any,
     14,
     AdviceColour::Red,
     3,
     {{{"Ｆ検定の結果、等分散性が否定され、この検定は適", false, ""},
       {"用できません。但し、標本の正規性は否定されまし", false, ""},
       {"た。この検定は適用できません。", false, ""}}}},
}};

// The mirror of StudentAdvice with the verdicts swapped. Verdict 2 rows are split by labelWelch,
// and verdict 1 rows are keyed Any, so any label takes the same red row.
constexpr std::array<AdviceRow, 9> WelchAdvice{{
    {1,
     2,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Blue,
     3,
     {{{suite::texts::noSignificantDifference, false, ""}, {"", false, ""}, {"", false, ""}}}},
    {1,
     2,
     LabelKey::Significant,
     14,
     AdviceColour::Blue,
     3,
     {{{"", true, suite::texts::significantSentence}, {"", false, ""}, {"", false, ""}}}},
    {1,
     1,
     LabelKey::Any,
     14,
     AdviceColour::Red,
     3,
     {{{"Ｆ検定の結果、等分散性が認められ、この検定は適", false, ""}, {"用できません。", false, ""}, {"", false, ""}}}},
    {2,
     2,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Navy,
     3,
     {{{suite::texts::noSignificantDifference, false, ""},
       {suite::texts::normalityQuestioned, false, ""},
       {suite::texts::reviewDistribution, false, ""}}}},
    {2,
     2,
     LabelKey::Significant,
     14,
     AdviceColour::Navy,
     3,
     {{{"", true, suite::texts::significantSentence},
       {suite::texts::normalityQuestioned, false, ""},
       {suite::texts::reviewDistribution, false, ""}}}},
    {2,
     1,
     LabelKey::Any,
     14,
     AdviceColour::Red,
     3,
     {{{"Ｆ検定の結果、等分散性が認められ、この検定は適", false, ""},
       {"用できません。但し、標本の正規性に問題がありま", false, ""},
       {"す。標本の分布型を再検討して下さい。", false, ""}}}},
    {3,
     2,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Red,
     3,
     {{{suite::texts::noSignificantDifference, false, ""},
       {suite::texts::normalityRejected, false, ""},
       {suite::texts::testNotApplicable, false, ""}}}},
    {3,
     2,
     LabelKey::Significant,
     14,
     AdviceColour::Red,
     3,
     {{{"", true, suite::texts::significantSentence},
       {suite::texts::normalityRejected, false, ""},
       {suite::texts::testNotApplicable, false, ""}}}},
    {3,
     1,
     LabelKey::Any,
     14,
     AdviceColour::Red,
     3,
     {{{"Ｆ検定の結果、等分散性が認められ、この検定は適 ", false, ""},
       {"用できません。但し、標本の正規性は否定されまし", false, ""},
       {"た。この検定は適用できません。", false, ""}}}},
}};

// Both keys are 0, so the row is chosen by labelRank alone. The NotSignificant row draws one line,
// and the Significant row draws three, of which the last two are empty.
constexpr std::array<AdviceRow, 2> RankSumAdvice{{
    {0,
     0,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Blue,
     1,
     {{{suite::texts::noSignificantDifference, false, ""}, {}, {}}}},
    {0,
     0,
     LabelKey::Significant,
     14,
     AdviceColour::Blue,
     3,
     {{{"", true, suite::texts::significantSentence}, {"", false, ""}, {"", false, ""}}}},
}};

namespace {

// The first row whose keys all match; the tables are complete, so the last
// row is only a guard against a class or verdict outside 1..3 / 1..2.
const AdviceRow& FirstMatch(std::span<const AdviceRow> rows, int normalityClass, int varianceVerdict, TestLabel label) {
  // Rows are tried in table order and the first match wins, so a row with wider keys placed
  // earlier would hide the rows after it.
  for (const AdviceRow& row : rows) {
    // A key of 0 in the row matches any value passed in; a key of 0 passed in matches only rows
    // keyed 0.
    if (row.normalityClass != 0 && row.normalityClass != normalityClass) continue;
    if (row.varianceVerdict != 0 && row.varianceVerdict != varianceVerdict) continue;
    // A Significant key accepts every label other than NotSignificant, so all significance levels
    // share one row.
    if (!LabelMatches(row.label, label)) continue;
    return row;
  }
  // For example, class 4 in StudentAdvice matches no row and gets the last one, class 3 with
  // verdict 2.
  return rows.back();
}

}  // namespace

// Indexes the table directly instead of matching keys, so a row's position is its rule.
// Out-of-range rules are clamped: 0 gives the first row and 7 gives the fifth.
const AdviceRow& SelectNormalityAdvice(int rule) {
  if (rule < 1) rule = 1;
  if (rule > 5) rule = 5;
  return NormalityAdvice[static_cast<std::size_t>(rule - 1)];
}

// A verdict of 0 is passed, and every VarianceAdvice row also carries verdict 0.
const AdviceRow& SelectVarianceAdvice(int normalityClass, TestLabel labelF) {
  return FirstMatch(VarianceAdvice, normalityClass, 0, labelF);
}

// Verdict 1 or 2 picks the half of the class's rows that applies.
const AdviceRow& SelectStudentAdvice(int normalityClass, int varianceVerdict, TestLabel labelStudent) {
  return FirstMatch(StudentAdvice, normalityClass, varianceVerdict, labelStudent);
}

// Same keys as the Student choice, searched in WelchAdvice.
const AdviceRow& SelectWelchAdvice(int normalityClass, int varianceVerdict, TestLabel labelWelch) {
  return FirstMatch(WelchAdvice, normalityClass, varianceVerdict, labelWelch);
}

// Class and verdict 0 match the RankSumAdvice rows, which are keyed 0 as well.
const AdviceRow& SelectRankSumAdvice(TestLabel labelRank) { return FirstMatch(RankSumAdvice, 0, 0, labelRank); }

// Copies the row's font size, colour and lineCount unchanged and writes out each line as before,
// level word and after. The level word comes from the label given here, not from the row's key, so
// it should be the label the row was chosen with.
Advice ResolveAdvice(const AdviceRow& row, TestLabel label) {
  Advice a;
  a.fontSize = row.fontSize;
  a.colour = row.colour;
  a.lineCount = row.lineCount;
  // All three lines are written even when lineCount is smaller. A default AdviceLine has empty
  // views and no level word, so it gives an empty string.
  for (std::size_t i = 0; i < row.lines.size(); ++i) {
    const AdviceLine& line = row.lines[i];
    std::string text(line.before);
    // For a Significant StudentAdvice row, `before` is empty, so the text starts with the level
    // word and continues with significantSentence.
    if (line.levelWord) text += suite::LevelWord(label);
    text += line.after;
    a.lines[i] = std::move(text);
  }
  return a;
}

// The table lookups rely on this test to tell labels apart.
bool LabelMatches(LabelKey key, TestLabel label) {
  switch (key) {
    case LabelKey::Any:
      return true;
    case LabelKey::NotSignificant:
      return label == TestLabel::NotSignificant;
    case LabelKey::Significant:
      return label != TestLabel::NotSignificant;
  }
  // Reached only for a key value outside the three enumerators.
  return false;
}

}  // namespace morvane::indiva
