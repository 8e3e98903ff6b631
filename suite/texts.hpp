#pragma once
// Texts and file names that every calculating program of the suite shows or
// uses alike, exactly as they stand (UTF-8 here; shown and written as code
// page 932).

#include "ui/print_texts.hpp"

namespace morvane::suite::texts {

// The tests of the suite's programs, as their windows and the menu name them.
inline constexpr const char* independentSamplesTitle = "独立な２標本の差の検定";
inline constexpr const char* pairedSamplesTitle = "対応のある２標本の差の検定";
inline constexpr const char* contingencyTableTitle = "２×２分割表の検定";

// The status panel.
inline constexpr const char* statusAtRest = "*** indicator ***";
inline constexpr const char* statusComplete = " *** Complete ***";

inline constexpr const char* noDataCaption = "NO DATA";
inline constexpr const char* noData = "データがありません。        ";

// The calculation.
inline constexpr const char* calculationRunning = " 計算中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* cancelCaption = "キャンセル";
inline constexpr const char* calculationCancelled = "計算がキャンセルされました。     \r\n    ";
// A p-value in its brackets, on the window.
inline constexpr const char* pValueOpen = "( P= ";
inline constexpr const char* pValueClose = " )";

// Saving.
// The extension the suite gives its data and export files.
inline constexpr const char* dataFileExtension = ".CSV";
inline constexpr const char* saveDialogCaption = "ファイルの保存";
inline constexpr const char* dataFileFilter = "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)";
inline constexpr const char* badFileNameCaption = "BAD FILE NAME";
inline constexpr const char* badFileName =
    "ファイル名中に「 . 」は使用できません。  \r\n"
    "または拡張子の設定に誤りがあります。     \r\n"
    "ファイル名を変更して再度保存して下さい。  ";
inline constexpr const char* noFileNameCaption = "NOT FILE NAME";
inline constexpr const char* noFileName = "ファイル名が未入力です。  \r\nファイル名を指定して再度保存して下さい。  ";
inline constexpr const char* saveFailed =
    "ファイルに保存できませんでした。     \r\n"
    "（既にあるファイルは元のまま残っています）\r\n"
    "保存先のフォルダーとファイル名を確認して下さい。  ";
// Followed by the file name.
inline constexpr const char* replaceAddedName = "同じ名前のファイルが既にあります。  \r\n置き換えますか？\r\n\r\n";

// Opening.
inline constexpr const char* openDialogCaption = "ファイルのオープン";

// The question about unsaved changes.
inline constexpr const char* unsavedCaption = "ファイルに保存";
inline constexpr const char* unsavedWithName =
    "データに変更があります。    \r\n"
    "上書き保存する場合は「はい」を、\r\n"
    "名前を付けて保存する場合は「いいえ」をどうぞ。";
inline constexpr const char* unsavedWithoutName = "データに変更があります。    \r\nファイルに保存しますか？";

// Export to a spreadsheet.
inline constexpr const char* exportCaption = "EXPORT TO Excel";
inline constexpr const char* exportQuestion =
    "現在のデータをCSVファイル形式でExcelにEXPORTします。  \r\n"
    "\r\n"
    "よろしいですか？　          ";
inline constexpr const char* exportFileOpenCaption = "File Already Open";
inline constexpr const char* exportFileOpen =
    "Excel は既にオープンされています。\r\n"
    "この処理は、Excelを閉じてから実行して下さい。       ";
inline constexpr const char* exportFailed =
    "EXPORT ファイルを書き出せませんでした。     \r\n"
    "フォルダー EXPORT_F を確認して下さい。  ";
// Followed by the file's path.
inline constexpr const char* exportNotOpened =
    "EXPORT ファイルを開けませんでした。     \r\n"
    "表計算ソフトが関連付けられているか確認して下さい。  \r\n\r\n";

// Pasting from the clipboard.
inline constexpr const char* pasteReplaceCaption = "貼り付け(PASTE)";
inline constexpr const char* pasteTwoColumnsCaption = "貼り付け(PASTE)：DATA OF TWO DIMENSION ( ２元配列データ )";
inline constexpr const char* pasteTwoColumnsRunning = " データを貼り付け中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* noClipboardCaption = "DATA DOES NOT EXIST ON CB";
inline constexpr const char* noClipboardText = "データがコピーされていません。          ";
inline constexpr const char* emptyClipboardText = "データがコピーされていません。  または空欄があります。        ";
inline constexpr const char* cannotPasteCaption = "CAN NOT PASTE";
// A refusal of a paste: the number of cells of the first line stands
// between its first part and columnCountEnd.
inline constexpr const char* notTwoColumnsFirstLine =
    "読み込んだデータは２元配列データではありません。この形式はここでは貼り付けることはできません。         \r\n"
    "\r\n"
    "２元配列のデータを貼り付けて下さい。 （";
inline constexpr const char* columnCountEnd = "元配列です）         ";
inline constexpr const char* pasteOutOfRange =
    "本ﾌﾟﾛｸﾞﾗﾑで扱える範囲を越えたデ－タが存在しています。もう一度デ－タを確認して下さい！    ";
inline constexpr const char* pasteNoNumbers =
    "デ－タが全く選択されていないか、または数値ではないデ－タが選択されています。       \r\n"
    "もう一度デ－タを確認して下さい！ ";
inline constexpr const char* pasteCancelled =
    "データの貼り付けがキャンセルされました。     \r\n全ての処理を最初から行って下さい。    ";

// Reading a data file.
inline constexpr const char* openRunning = "ファイルを読み込み中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* canNotUseCaption = "CAN NOT USE";
inline constexpr const char* canNotUse = "読み込んだファイルのデータ形式は本プログラムで扱えません。       \r\n ";
inline constexpr const char* openCancelledCaption = "cansel";
inline constexpr const char* openCancelled = "ファイルのオープンがキャンセルされました。      ";
inline constexpr const char* openTooLong = "本プログラムで扱える範囲を超えたデータがあります。(L)         ";
inline constexpr const char* openTooLarge = "本プログラムで扱える範囲を超えたデータがあります。(N)         ";

// Message captions.
inline constexpr const char* badDataCaption = "bad data";
inline constexpr const char* badDataCapsCaption = "BAD DATA";
inline constexpr const char* cautionCaption = "CAUTION";

// A new data set.
inline constexpr const char* newDataCaption = "データ入力・新規";
inline constexpr const char* newDataQuestion =
    "現在のデータを全て初期化して、新規にデータ入力を行います。         \r\n( "
    "データのみ消去され、ファイルは消去されません )\r\n\r\nよろしいですか？            \r\n ";

// Button captions.
inline constexpr const char* calculateButton = "計   算";
inline constexpr const char* resultsPrintButton = "計算結果の印刷";
inline constexpr const char* quitButton = "終 了";
inline constexpr const char* openButton = "OPEN";
inline constexpr const char* saveButton = "SAVE";

// The banner and the results template.
inline constexpr const char* bannerPrefix = "The Morvane ver.";
inline constexpr const char* fileLabel = "File";
inline constexpr const char* fileColon = "：";

// Group names and the column headers of groups without a description.
inline constexpr const char* groupA = "A group";
inline constexpr const char* groupB = "B group";
inline constexpr const char* headerA = "  A group";
inline constexpr const char* headerB = "  B group";

// The footer of a printed results page.
inline constexpr const char* printedTitleCaption = "表   題 ： ";
inline constexpr const char* printedGroupACaption = "A group ： ";
inline constexpr const char* printedGroupBCaption = "B group ： ";
inline constexpr const char* printedFileNameOpen = "[ File Name : ";
inline constexpr const char* printedFileNameClose = ".csv ]";

// The normality lines of the two-sample results.
inline constexpr const char* skewness = "Skewness";
inline constexpr const char* kurtosis = "Kurtosis";

// Sentences of the reports' advice.
inline constexpr const char* significantSentence = "の有意水準で有意差が観察されました。";
inline constexpr const char* noSignificantDifference = "有意差は認められませんでした。";
inline constexpr const char* normalityQuestioned = "但し、標本の正規性に問題があります。";
inline constexpr const char* normalityRejected = "但し、標本の正規性は否定されました。";
inline constexpr const char* testNotApplicable = "この検定は適用できません。";
inline constexpr const char* reviewDistribution = "標本の分布型を再検討して下さい。";

// The levels a verdict sentence names.
inline constexpr const char* level05 = "５％";
inline constexpr const char* level01 = "１％";

// The name of a print job.
using ui::texts::printJobName;

// The program every calculating program starts when it ends.
inline constexpr const char* menuProgram = "Menivo";

// Folders and files under the working directory. The suite's folders are
// made in this order when missing.
inline constexpr const char* systemFolder = "SYS_F";
inline constexpr const char* indivaFolder = "Indiva_DAT";
inline constexpr const char* parviaFolder = "Parvia_DAT";
inline constexpr const char* quadrixFolder = "Quadrix_DAT";
inline constexpr const char* singlixFolder = "Singlix_DAT";
inline constexpr const char* dualixFolder = "Dualx_DAT";
inline constexpr const char* exportFolder = "EXPORT_F";
inline constexpr const char* suiteFolders[] = {systemFolder,  indivaFolder, parviaFolder, quadrixFolder,
                                               singlixFolder, dualixFolder, exportFolder};
inline constexpr const char* versionFile = "SYS_F/M_VERS";
// The version a program shows when it takes none from the version file.
inline constexpr const char* defaultVersion = "1.00";

}  // namespace morvane::suite::texts
