/*
 * Checks the advice tables through their selectors and ResolveAdvice. Every combination of
 * normality class 1 to 3, variance verdict 1 to 2 and the four test labels is shown to select a
 * row whose key fits it. Further cases check colours, font sizes, line counts and the level words
 * written into resolved texts. Texts are compared byte for byte, trailing blanks included.
 */
#include "indiva/advice.hpp"

#include <gtest/gtest.h>

namespace morvane::indiva {
namespace {

constexpr TestLabel kLabels[] = {TestLabel::NotSignificant, TestLabel::P05, TestLabel::P01, TestLabel::P001};

// A row fits when its class matches and its verdict is 0 (any) or equal. Its label key must be
// Any, or agree with the label on whether it is NotSignificant. The three significant levels
// therefore share a row, told apart only by the level word.
bool KeyFits(const AdviceRow& row, int normalityClass, int verdict, TestLabel label) {
  const bool labelFits =
      row.label == LabelKey::Any || (row.label == LabelKey::NotSignificant) == (label == TestLabel::NotSignificant);
  return row.normalityClass == normalityClass && (row.varianceVerdict == 0 || row.varianceVerdict == verdict) &&
         labelFits;
}

TEST(Advice, EveryKeyCombinationFindsItsOwnRow) {
  for (int cls = 1; cls <= 3; ++cls) {
    for (const TestLabel label : kLabels) {
      // Variance advice has no verdict key, so 0 is passed. Only a row whose own verdict is 0 can
      // fit it.
      EXPECT_TRUE(KeyFits(SelectVarianceAdvice(cls, label), cls, 0, label));
      for (int verdict = 1; verdict <= 2; ++verdict) {
        EXPECT_TRUE(KeyFits(SelectStudentAdvice(cls, verdict, label), cls, verdict, label));
        EXPECT_TRUE(KeyFits(SelectWelchAdvice(cls, verdict, label), cls, verdict, label));
      }
    }
  }
}

TEST(Advice, WritesTheLevelWordOfTheSectionsOwnLabel) {
  // Class 1 with P01 resolves to a navy 14-point row whose first line carries the 1% level word.
  const Advice v = ResolveAdvice(SelectVarianceAdvice(1, TestLabel::P01), TestLabel::P01);
  EXPECT_EQ(v.colour, AdviceColour::Navy);
  EXPECT_EQ(v.fontSize, 14);
  EXPECT_EQ(v.lines[0], "等分散性は、１％の有意水準で否定されました。");

  // Unequal variances: Student is refused whatever its label, Welch judged by its own.
  const Advice s = ResolveAdvice(SelectStudentAdvice(1, 2, TestLabel::P001), TestLabel::P001);
  EXPECT_EQ(s.colour, AdviceColour::Red);
  EXPECT_EQ(s.lines[0], "Ｆ検定の結果、等分散性が否定され、この検定は適");
  const Advice w = ResolveAdvice(SelectWelchAdvice(1, 2, TestLabel::P001), TestLabel::P001);
  EXPECT_EQ(w.colour, AdviceColour::Blue);
  EXPECT_EQ(w.lines[0], "0.1%の有意水準で有意差が観察されました。");

  // At P05 the rank-sum advice has three lines, the second empty. Blank lines count in lineCount.
  const Advice r = ResolveAdvice(SelectRankSumAdvice(TestLabel::P05), TestLabel::P05);
  EXPECT_EQ(r.lines[0], "５％の有意水準で有意差が観察されました。");
  EXPECT_EQ(r.lineCount, 3);
  EXPECT_EQ(r.lines[1], "");
}

// For every label, class 3 makes the variance, Student and Welch advice red, while the rank-sum
// advice stays blue.
TEST(Advice, ClassThreeIsRedInTheParametricSectionsOnly) {
  for (const TestLabel label : kLabels) {
    EXPECT_EQ(SelectVarianceAdvice(3, label).colour, AdviceColour::Red);
    EXPECT_EQ(SelectRankSumAdvice(label).colour, AdviceColour::Blue);
    for (int verdict = 1; verdict <= 2; ++verdict) {
      EXPECT_EQ(SelectStudentAdvice(3, verdict, label).colour, AdviceColour::Red);
      EXPECT_EQ(SelectWelchAdvice(3, verdict, label).colour, AdviceColour::Red);
    }
  }
  // Class 2 with a non-significant F gets 12-point advice, against 14 for class 1 at P01 above.
  EXPECT_EQ(SelectVarianceAdvice(2, TestLabel::NotSignificant).fontSize, 12);
}

TEST(Advice, KeepsTextsExactlyWithTheirBlanks) {
  // Rows 8 and 5 differ only by a trailing blank, which the exact comparison must keep.
  EXPECT_EQ(WelchAdvice[8].lines[0].before, "Ｆ検定の結果、等分散性が認められ、この検定は適 ");
  EXPECT_EQ(WelchAdvice[5].lines[0].before, "Ｆ検定の結果、等分散性が認められ、この検定は適");
  EXPECT_EQ(SelectRankSumAdvice(TestLabel::NotSignificant).lineCount, 1);
  const Advice n = ResolveAdvice(SelectNormalityAdvice(1), TestLabel::NotSignificant);
  EXPECT_EQ(n.lineCount, 2);
  EXPECT_EQ(n.lines[0], "両群ともに「正規分布」といえます(正規分布でないとはいえない)。");
  EXPECT_EQ(n.lines[1], "(3)～(5)のパラメトリック検定を適用可能です。");
  EXPECT_EQ(SelectNormalityAdvice(3).lines[0].before,
            "Ａ群は対称形の分布ですが、Ｂ群は非対称性を示し、「正規分布」とはいえません。");
}

}  // namespace
}  // namespace morvane::indiva
