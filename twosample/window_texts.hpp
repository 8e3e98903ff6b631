#pragma once
// Texts that both two-sample programs draw on their windows, exactly as
// shown.

#include "suite/texts.hpp"

namespace morvane::twosample::texts {

using suite::texts::bannerPrefix;

// The hint panels beside the paste buttons and below the list.
inline constexpr const char* pasteHint[] = {"データの", "貼り付け", "(Paste)"};
inline constexpr const char* listHint[] = {
    "上記のリストをクリックによって訂正、ダ", "ブルクリックで削除。既存のデータがある",
    "場合は、データの追加も可能です。また、", "データを変更した際には、再度計算ボタン", "をどうぞ。"};

// The results template.
using suite::texts::fileColon;
using suite::texts::fileLabel;
inline constexpr const char* histogramsHeading = "Histograms";
inline constexpr const char* statisticsHeading = "(1) Elementary Statistics";

// The buttons' captions.
using suite::texts::calculateButton;
using suite::texts::newDataCaption;
inline constexpr const char* deselectButton = "選択解除";
inline constexpr const char* clearAButton = "Clear (A)";
inline constexpr const char* clearBButton = "Clear (B)";
using suite::texts::exportCaption;
inline constexpr const char* dataPrintButton = "データの印刷";
using suite::texts::quitButton;
using suite::texts::resultsPrintButton;
inline constexpr const char* pasteTwoColumnsButton = "data of two dimension";
using suite::texts::groupA;
using suite::texts::groupB;
using suite::texts::openButton;
using suite::texts::saveButton;

}  // namespace morvane::twosample::texts
