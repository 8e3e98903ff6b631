#pragma once
// Indiva's own texts, exactly as the program shows them (UTF-8 here; drawn
// and shown as code page 932).

#include "twosample/workbench_texts.hpp"

namespace morvane::indiva::texts {

inline constexpr const char* testTitle = "独立な２標本の差の検定";
inline constexpr const char* bannerPrefix = "The Morvane ver.";

// The hint panels beside the paste buttons and below the list.
inline constexpr const char* pasteHint[] = {"データの", "貼り付け", "(Paste)"};
inline constexpr const char* listHint[] = {
    "上記のリストをクリックによって訂正、ダ", "ブルクリックで削除。既存のデータがある",
    "場合は、データの追加も可能です。また、", "データを変更した際には、再度計算ボタン", "をどうぞ。"};

// Column headers and idle texts of the list's boxes, the workbench's own.
using twosample::texts::headerA;
using twosample::texts::headerB;
using twosample::texts::rowNumberIdle;

// Results template.
inline constexpr const char* fileLabel = "File";
inline constexpr const char* fileColon = "：";
inline constexpr const char* homogeneityHeading = "****** TEST OF HOMOGENEITY OF TWO SAMPLES ******";
inline constexpr const char* histogramsHeading = "Histograms";
inline constexpr const char* groupA = "A group";
inline constexpr const char* groupB = "B group";
inline constexpr const char* statisticsHeading = "(1) Elementary Statistics";
inline constexpr const char* statisticsColumns = "Sample      Mean       S.D.       S.E.";
inline constexpr const char* normalityHeading = "(2) Investigation of Normal Distribution";
inline constexpr const char* skewness = "Skewness";
inline constexpr const char* kurtosis = "Kurtosis";
inline constexpr const char* fTestHeading = "(3) F test of variance";
inline constexpr const char* studentHeading = "(4) Student t test of means";
inline constexpr const char* welchHeading = "(5) Welch t test of means";
inline constexpr const char* wilcoxonHeading = "(6) Wilcoxon rank-sum test";

// The printed results page.
inline constexpr const char* printedStatisticsColumns = "Sample      Mean        S.D.      S.E.";
inline constexpr const char* printedPValueOpen = "( P = ";
inline constexpr const char* printedPValueClose = " )";
inline constexpr const char* printedRankSumPTooFew = "( P = 標本数不足 )";

// The column heads of the printed data list.
inline constexpr const char* dataListColumnHeads =
    "   No.    A group  B group     No.    A group   B group    No.    A group   B group    No.    A group   B group       ";

}  // namespace morvane::indiva::texts
