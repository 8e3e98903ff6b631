#pragma once
// Texts that both two-sample programs draw on their windows, exactly as
// shown.

namespace morvane::twosample::texts {

inline constexpr const char* bannerPrefix = "The Morvane ver.";

// The hint panels beside the paste buttons and below the list.
inline constexpr const char* pasteHint[] = {"データの", "貼り付け", "(Paste)"};
inline constexpr const char* listHint[] = {
    "上記のリストをクリックによって訂正、ダ", "ブルクリックで削除。既存のデータがある",
    "場合は、データの追加も可能です。また、", "データを変更した際には、再度計算ボタン", "をどうぞ。"};

// The results template.
inline constexpr const char* fileLabel = "File";
inline constexpr const char* fileColon = "：";
inline constexpr const char* histogramsHeading = "Histograms";
inline constexpr const char* groupA = "A group";
inline constexpr const char* groupB = "B group";
inline constexpr const char* statisticsHeading = "(1) Elementary Statistics";

// The buttons' captions.
inline constexpr const char* calculateButton = "計   算";
inline constexpr const char* newDataButton = "データ入力・新規";
inline constexpr const char* deselectButton = "選択解除";
inline constexpr const char* clearAButton = "Clear (A)";
inline constexpr const char* clearBButton = "Clear (B)";
inline constexpr const char* exportButton = "EXPORT TO Excel";
inline constexpr const char* dataPrintButton = "データの印刷";
inline constexpr const char* resultsPrintButton = "計算結果の印刷";
inline constexpr const char* quitButton = "終 了";
inline constexpr const char* pasteTwoColumnsButton = "data of two dimension";
inline constexpr const char* pasteAButton = "A group";
inline constexpr const char* pasteBButton = "B group";
inline constexpr const char* openButton = "OPEN";
inline constexpr const char* saveButton = "SAVE";

}  // namespace morvane::twosample::texts
