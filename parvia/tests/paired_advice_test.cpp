/*
 * Checks the advice that ResolveAdvice builds from the three selectors: normality advice chosen by
 * normality class, paired-t advice by class and test label, and signed-rank advice by label alone.
 * Each case runs a selector, resolves the result with a label, and compares colour, font size,
 * line count and leading lines against a table of expected values.
 */
#include "parvia/paired_advice.hpp"

#include <gtest/gtest.h>

namespace morvane::parvia {
namespace {

using stats::TestLabel;

// Every normality class gives 12-point, three-line advice, and only the colour and first line
// change with the class; each case resolves with NotSignificant.
TEST(PairedAdvice, NormalityAdviceByClass) {
  struct Case {
    int normalityClass;
    AdviceColour colour;
    const char* first;
  };
  const Case cases[] = {
      {1, AdviceColour::Blue, "B-A group は、｢正規分布」といえます(正規分布でない"},
      {2, AdviceColour::Navy, "対称形の分布ですが、厳密な「正規分布」の標本とはい"},
      {3, AdviceColour::Red, "B-A group は、「正規分布」といえず、(3)対応のあるt"},
  };
  for (const Case& c : cases) {
    const Advice a = ResolveAdvice(SelectNormalityAdvice(c.normalityClass), TestLabel::NotSignificant);
    EXPECT_EQ(a.colour, c.colour);
    EXPECT_EQ(a.fontSize, 12);
    EXPECT_EQ(a.lineCount, 3);
    EXPECT_EQ(a.lines[0], c.first);
  }
}

// Class 1 gives one 14-point blue line whose text follows the label. Classes 2 and 3 give three
// 12-point lines: the label's sentence, then a caveat that differs between the two classes.
TEST(PairedAdvice, PairedTAdviceByClassAndLabel) {
  struct Case {
    int normalityClass;
    TestLabel label;
    int fontSize;
    AdviceColour colour;
    int lineCount;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {1, TestLabel::NotSignificant, 14, AdviceColour::Blue, 1, "有意差は認められませんでした。", ""},
      {1, TestLabel::P001, 14, AdviceColour::Blue, 1, "0.1%の有意水準で有意差が観察されました。", ""},
      {2, TestLabel::NotSignificant, 12, AdviceColour::Navy, 3, "有意差は認められませんでした。",
       "但し、標本の正規性に問題があります。標本の分布型を"},
      {2, TestLabel::P05, 12, AdviceColour::Navy, 3, "５％の有意水準で有意差が観察されました。",
       "但し、標本の正規性に問題があります。"},
      {3, TestLabel::NotSignificant, 12, AdviceColour::Red, 3, "有意差は認められませんでした。",
       "但し、標本の正規性は否定されました。"},
      {3, TestLabel::P01, 12, AdviceColour::Red, 3, "１％の有意水準で有意差が観察されました。",
       "但し、標本の正規性は否定されました。"},
  };
  for (const Case& c : cases) {
    // The same class repeats under several labels, so the trace names the case by its expected
    // first line.
    SCOPED_TRACE(c.first);
    const Advice a = ResolveAdvice(SelectPairedTAdvice(c.normalityClass, c.label), c.label);
    EXPECT_EQ(a.fontSize, c.fontSize);
    EXPECT_EQ(a.colour, c.colour);
    EXPECT_EQ(a.lineCount, c.lineCount);
    EXPECT_EQ(a.lines[0], c.first);
    EXPECT_EQ(a.lines[1], c.second);
  }
}

// Untestable gives two red lines, NotSignificant one blue line, and P01 a blue 14-point line.
TEST(PairedAdvice, SignedRankAdviceByLabel) {
  const Advice untestable = ResolveAdvice(SelectSignedRankAdvice(TestLabel::Untestable), TestLabel::Untestable);
  EXPECT_EQ(untestable.colour, AdviceColour::Red);
  EXPECT_EQ(untestable.lineCount, 2);
  EXPECT_EQ(untestable.lines[0], "標本数が少ないため、検定不能です。");
  EXPECT_EQ(untestable.lines[1], "または、検定に不適切な標本です。");

  const Advice ns = ResolveAdvice(SelectSignedRankAdvice(TestLabel::NotSignificant), TestLabel::NotSignificant);
  EXPECT_EQ(ns.colour, AdviceColour::Blue);
  EXPECT_EQ(ns.lineCount, 1);
  EXPECT_EQ(ns.lines[0], "有意差は認められませんでした。");

  const Advice p01 = ResolveAdvice(SelectSignedRankAdvice(TestLabel::P01), TestLabel::P01);
  EXPECT_EQ(p01.colour, AdviceColour::Blue);
  EXPECT_EQ(p01.fontSize, 14);
  EXPECT_EQ(p01.lines[0], "１％の有意水準で有意差が観察されました。");
}

}  // namespace
}  // namespace morvane::parvia
