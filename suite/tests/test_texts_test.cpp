/*
 * Checks the text shown for each test label and the level word a verdict uses.
 */
#include "suite/test_texts.hpp"

#include <gtest/gtest.h>

namespace morvane::suite {
namespace {

using stats::TestLabel;

TEST(TestTexts, LabelsAndLevelWords) {
  EXPECT_EQ(TestLabelText(TestLabel::NotSignificant), "( N.S. )");
  EXPECT_EQ(TestLabelText(TestLabel::P05), "(p<0.05)");
  EXPECT_EQ(TestLabelText(TestLabel::P01), "(p<0.01)");
  EXPECT_EQ(TestLabelText(TestLabel::P001), "(p<0.001)");
  EXPECT_EQ(TestLabelText(TestLabel::Untestable), "(検定不能)");
  EXPECT_EQ(LevelWord(TestLabel::P05), "５％");
  EXPECT_EQ(LevelWord(TestLabel::P01), "１％");
  // 0.1% is half-width, unlike the full-width 5% and 1%.
  EXPECT_EQ(LevelWord(TestLabel::P001), "0.1%");
  // Not significant maps to an empty level word.
  EXPECT_EQ(LevelWord(TestLabel::NotSignificant), "");
}

}  // namespace
}  // namespace morvane::suite
