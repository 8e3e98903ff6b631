#pragma once
// Indiva's own texts, exactly as the program shows them (UTF-8 here; drawn
// and shown as code page 932).

#include "suite/texts.hpp"
#include "twosample/window_texts.hpp"
#include "twosample/workbench_texts.hpp"

namespace morvane::indiva::texts {

inline constexpr const char* testTitle = suite::texts::independentSamplesTitle;

// The banner and template texts shared with Parvia.
using twosample::texts::bannerPrefix;

// Column headers and idle texts of the list's boxes, the workbench's own.
using twosample::texts::headerA;
using twosample::texts::headerB;
using twosample::texts::rowNumberIdle;

// Results template.
using twosample::texts::fileColon;
using twosample::texts::fileLabel;
inline constexpr const char* homogeneityHeading = "****** TEST OF HOMOGENEITY OF TWO SAMPLES ******";
using twosample::texts::groupA;
using twosample::texts::groupB;
using twosample::texts::histogramsHeading;
using twosample::texts::statisticsHeading;
inline constexpr const char* statisticsColumns = "Sample      Mean       S.D.       S.E.";
inline constexpr const char* normalityHeading = "(2) Investigation of Normal Distribution";
using suite::texts::kurtosis;
using suite::texts::skewness;
inline constexpr const char* fTestHeading = "(3) F test of variance";
inline constexpr const char* studentHeading = "(4) Student t test of means";
inline constexpr const char* welchHeading = "(5) Welch t test of means";
inline constexpr const char* wilcoxonHeading = "(6) Wilcoxon rank-sum test";

// The calculation and the report's p-values.
inline constexpr const char* zeroVarianceCaption = "BAD DATA!";
inline constexpr const char* zeroVariance = "この標本では検定できません。  ";
using suite::texts::calculationRunning;
using suite::texts::noDataCaption;
using twosample::texts::cannotCalculate;
using twosample::texts::cannotCalculateCaption;
using twosample::texts::noDetail;
using twosample::texts::noDetailCaption;
using twosample::texts::pByTable;
using twosample::texts::pValueClose;
using twosample::texts::pValueOpen;

// The printed results page.
inline constexpr const char* printedStatisticsColumns = "Sample      Mean        S.D.      S.E.";
using twosample::texts::printedPValueOpen;
inline constexpr const char* printedRankSumPTooFew = "( P = 標本数不足 )";

// The column heads of the printed data list.
inline constexpr const char* dataListColumnHeads =
    "   No.    A group  B group     No.    A group   B group    No.    A group   B group    No.    A group   B group   "
    "    ";

}  // namespace morvane::indiva::texts
