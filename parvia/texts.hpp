#pragma once
// Parvia's own texts, exactly as the program shows them (UTF-8 here; drawn
// and shown as code page 932).

#include "suite/texts.hpp"
#include "twosample/window_texts.hpp"
#include "twosample/workbench_texts.hpp"

namespace morvane::parvia::texts {

inline constexpr const char* testTitle = suite::texts::pairedSamplesTitle;
// Parvia shows this version whatever the version file holds.
using suite::texts::defaultVersion;

// The banner and template texts shared with Indiva.
using twosample::texts::bannerPrefix;
using twosample::texts::fileColon;
using twosample::texts::fileLabel;
using twosample::texts::groupA;
using twosample::texts::groupB;
using twosample::texts::histogramsHeading;
using twosample::texts::statisticsHeading;

// The data list print's column heads.
inline constexpr const char* dataListColumnHeads =
    "   No.    A group   B group    No.    A group   B group    No.    A group   B group    No.    A group   B group   "
    "    ";

// The input mode check boxes.
inline constexpr const char* pairModeCaption = " 一組ずつ(交互に)入力";
inline constexpr const char* groupModeCaption = " group 毎に入力";
using suite::texts::cautionCaption;
inline constexpr const char* modeLocked =
    "\r\nデータが存在する場合は、入力方法を変更できません。      \r\n\r\n( "
    "変更する場合は、データ入力・新規ボタンによってデータをクリア\r\n  してから変更して下さい )        \r\n";

// The calculation request.
using suite::texts::noDataCaption;
using twosample::texts::cannotCalculate;
using twosample::texts::cannotCalculateCaption;

// The results template.
inline constexpr const char* homogeneityHeading = "****** TEST OF HOMOGENEITY OF PAIRED TWO SAMPLES ******";
inline constexpr const char* differenceHistogramHeading = "Histogram( B - A group )";
inline constexpr const char* statisticsColumns = "Sample        Mean        S.D.       S.E.      MIN        MAX";
using suite::texts::headerA;
using suite::texts::headerB;
inline constexpr const char* rowLabelDifference = "B-A group";
inline constexpr const char* normalityHeading = "(2) Investigation of Normal Distribution ( B-A group )";
inline constexpr const char* drawnSkewness = " Skewness";
inline constexpr const char* drawnKurtosis = " Kurtosis";
inline constexpr const char* pairedTHeading = "(3) Paired t test of means";
inline constexpr const char* signedRankHeading = "(4) Wilcoxon signed-rank sum test";

// The calculation.
using suite::texts::calculationRunning;
using twosample::texts::noDetail;
using twosample::texts::noDetailCaption;

// The report's statistic lines and p-values, on the window and on paper.
inline constexpr const char* tStatisticOpen = "T( ";
inline constexpr const char* signedRankOpen = "Sum( ";
inline constexpr const char* statisticClose = " ) =  ";
using twosample::texts::printedPValueOpen;
using twosample::texts::pValueClose;
using twosample::texts::pValueOpen;
// The signed-rank p-value of 20 or fewer non-zero differences, decided by
// the table.
using twosample::texts::pByTable;

// The printed results page.
inline constexpr const char* printedStatisticsColumns =
    "Sample      Mean          S.D.        S.E.        MIN          MAX";
using suite::texts::kurtosis;
using suite::texts::skewness;

}  // namespace morvane::parvia::texts
