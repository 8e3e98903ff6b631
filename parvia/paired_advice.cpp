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

#include <algorithm>

namespace morvane::parvia {

using stats::AdviceColour;
using stats::AdviceRow;
using stats::LabelKey;

// Row fields: class, verdict (unused), label key, font size, colour, lines
// drawn, lines.
constexpr std::array<AdviceRow, 3> NormalityAdvice{{
    {1,
     0,
     LabelKey::Any,
     12,
     AdviceColour::Blue,
     3,
     {{{"B-A group は、｢正規分布」といえます(正規分布でない", false, ""},
       {"とはいえない)。(3)対応のあるt検定(Paired t test)を", false, ""},
       {"適用可能です。", false, ""}}}},
    {2,
     0,
     LabelKey::Any,
     12,
     AdviceColour::Navy,
     3,
     {{{"対称形の分布ですが、厳密な「正規分布」の標本とはい", false, ""},
       {"えません。分布型を再検討し、場合によっては(4)Wilco", false, ""},
       {"xonの符号付順位和検定の結果を参照して下さい。", false, ""}}}},
    {3,
     0,
     LabelKey::Any,
     12,
     AdviceColour::Red,
     3,
     {{{"B-A group は、「正規分布」といえず、(3)対応のあるt", false, ""},
       {"検定(Paired t test)を適用できません。(4)Wilcoxonの", false, ""},
       {"符号付順位和検定の結果を参照して下さい。", false, ""}}}},
}};

constexpr std::array<AdviceRow, 6> PairedTAdvice{{
    {1,
     0,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Blue,
     1,
     {{{"有意差は認められませんでした。", false, ""}, {}, {}}}},
    {1,
     0,
     LabelKey::Significant,
     14,
     AdviceColour::Blue,
     1,
     {{{"", true, "の有意水準で有意差が観察されました。"}, {}, {}}}},
    {2,
     0,
     LabelKey::NotSignificant,
     12,
     AdviceColour::Navy,
     3,
     {{{"有意差は認められませんでした。", false, ""},
       {"但し、標本の正規性に問題があります。標本の分布型を", false, ""},
       {"再検討して下さい。", false, ""}}}},
    {2,
     0,
     LabelKey::Significant,
     12,
     AdviceColour::Navy,
     3,
     {{{"", true, "の有意水準で有意差が観察されました。"},
       {"但し、標本の正規性に問題があります。", false, ""},
       {"標本の分布型を再検討して下さい。", false, ""}}}},
    {3,
     0,
     LabelKey::NotSignificant,
     12,
     AdviceColour::Red,
     3,
     {{{"有意差は認められませんでした。", false, ""},
       {"但し、標本の正規性は否定されました。", false, ""},
       {"この検定は適用できません。", false, ""}}}},
    {3,
     0,
     LabelKey::Significant,
     12,
     AdviceColour::Red,
     3,
     {{{"", true, "の有意水準で有意差が観察されました。"},
       {"但し、標本の正規性は否定されました。", false, ""},
       {"この検定は適用できません。", false, ""}}}},
}};

// "(検定不能)" is tried first: the Significant key takes every label but
// "( N.S. )".
constexpr std::array<AdviceRow, 3> SignedRankAdvice{{
    {0,
     0,
     LabelKey::Untestable,
     14,
     AdviceColour::Red,
     2,
     {{{"標本数が少ないため、検定不能です。", false, ""}, {"または、検定に不適切な標本です。", false, ""}, {}}}},
    {0,
     0,
     LabelKey::NotSignificant,
     14,
     AdviceColour::Blue,
     1,
     {{{"有意差は認められませんでした。", false, ""}, {}, {}}}},
    {0,
     0,
     LabelKey::Significant,
     14,
     AdviceColour::Blue,
     1,
     {{{"", true, "の有意水準で有意差が観察されました。"}, {}, {}}}},
}};

const AdviceRow& SelectNormalityAdvice(int normalityClass) {
  return NormalityAdvice[static_cast<std::size_t>(std::clamp(normalityClass, 1, 3) - 1)];
}

const AdviceRow& SelectPairedTAdvice(int normalityClass, stats::TestLabel tLabel) {
  return stats::SelectAdviceRow(PairedTAdvice, std::clamp(normalityClass, 1, 3), 0, tLabel);
}

const AdviceRow& SelectSignedRankAdvice(stats::TestLabel srLabel) {
  return stats::SelectAdviceRow(SignedRankAdvice, 0, 0, srLabel);
}

}  // namespace morvane::parvia
