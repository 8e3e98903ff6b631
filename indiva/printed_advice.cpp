// The printed page's own advice rows. Its advice boxes are wider than the
// window's, so some rows are wrapped at the page's own line length, and one
// row takes its own colour; every other row prints as the window shows it.
// The texts are exact; a line that names the level takes the LevelWord of
// the section's own label.

#include "indiva/printed_advice.hpp"

#include <array>

namespace morvane::indiva {

namespace {

struct PrintedRow {
  AdviceSection section;
  AdviceRow row;  // class, verdict (0: any), label key, size, colour, lines
};

// clang-format off
constexpr std::array<PrintedRow, 8> printedRows{{
    {AdviceSection::Variance, {1, 0, LabelKey::Significant, 10, AdviceColour::Blue, 3, {{
         {"等分散性は、", true, "の有意水準で否定されました。"},
         {"従って、(4)Studentのｔ検定は適用できません。", false, ""},
         {"(5)Welchのｔ検定を適用して下さい。", false, ""}}}}},
    {AdviceSection::Variance, {2, 0, LabelKey::NotSignificant, 10, AdviceColour::Navy, 3, {{
         {"等分散です。", false, ""},
         {"(4)Studentのｔ検定は適用可能です。但し、標本の正規性", false, ""},
         {"に問題があります。標本の分布型を再検討して下さい。", false, ""}}}}},
    {AdviceSection::Variance, {2, 0, LabelKey::Significant, 10, AdviceColour::Navy, 3, {{
         {"等分散性は、", true, "の有意水準で否定されました。従って、"},
         {"(4)Studentのｔ検定は適用できません。但し、標本の正規", false, ""},
         {"性に問題があります。標本の分布型を再検討して下さい。", false, ""}}}}},
    {AdviceSection::Student, {2, 2, LabelKey::Any, 10, AdviceColour::Red, 3, {{
         {"Ｆ検定の結果、等分散性が否定され、この検定は適用でき", false, ""},
         {"ません。但し、標本の正規性に問題があります。標本の分", false, ""},
         {"布型を再検討して下さい。", false, ""}}}}},
    {AdviceSection::Student, {3, 2, LabelKey::Any, 10, AdviceColour::Red, 3, {{
         {"Ｆ検定の結果、等分散性が否定され、この検定は適用でき", false, ""},
         {"ません。但し、標本の正規性は否定されました。この検定", false, ""},
         {"は適用できません。", false, ""}}}}},
    {AdviceSection::Welch, {1, 1, LabelKey::Any, 10, AdviceColour::Red, 3, {{
         {"Ｆ検定の結果、等分散性が認められ、この検定は適用でき", false, ""},
         {"ません。", false, ""},
         {"", false, ""}}}}},
    {AdviceSection::Welch, {2, 1, LabelKey::Any, 10, AdviceColour::Red, 3, {{
         {"Ｆ検定の結果、等分散性が認められ、この検定は適用でき", false, ""},
         {"ません。但し、標本の正規性に問題があります。標本の分", false, ""},
         {"布型を再検討して下さい。", false, ""}}}}},
    {AdviceSection::Welch, {3, 1, LabelKey::Any, 10, AdviceColour::Red, 3, {{
         {"Ｆ検定の結果、等分散性が認められ、この検定は適用でき", false, ""},
         {"ません。但し、標本の正規性は否定されました。この検定", false, ""},
         {"は適用できません。", false, ""}}}}},
}};
// clang-format on

}  // namespace

Advice PrintedAdvice(const ResultsReport& r, AdviceSection section) {
  TestLabel label = TestLabel::NotSignificant;
  const Advice* onWindow = nullptr;
  switch (section) {
    case AdviceSection::Normality:
      return r.normalityAdvice;
    case AdviceSection::RankSum:
      return r.rankSumAdvice;
    case AdviceSection::Variance:
      label = r.labelF;
      onWindow = &r.varianceAdvice;
      break;
    case AdviceSection::Student:
      label = r.labelStudent;
      onWindow = &r.studentAdvice;
      break;
    case AdviceSection::Welch:
      label = r.labelWelch;
      onWindow = &r.welchAdvice;
      break;
  }
  for (const auto& printed : printedRows) {
    const AdviceRow& row = printed.row;
    if (printed.section != section || row.normalityClass != r.normalityClass) continue;
    if (row.varianceVerdict != 0 && row.varianceVerdict != r.varianceVerdict) continue;
    if (!LabelMatches(row.label, label)) continue;
    return ResolveAdvice(row, label);
  }
  return *onWindow;
}

}  // namespace morvane::indiva
