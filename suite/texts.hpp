#pragma once
// Texts and file names that every calculating program of the suite shows or
// uses alike, exactly as they stand (UTF-8 here; shown and written as code
// page 932).

namespace morvane::suite::texts {

// The status panel.
inline constexpr const char* statusAtRest = "*** indicator ***";
inline constexpr const char* statusComplete = " *** Complete ***";

inline constexpr const char* noDataCaption = "NO DATA";
inline constexpr const char* noData = "データがありません。        ";

// The calculation.
inline constexpr const char* calculationRunning = " 計算中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* calculationCancelledCaption = "キャンセル";
inline constexpr const char* calculationCancelled = "計算がキャンセルされました。     \r\n    ";

// Saving.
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

// The program every calculating program starts when it ends.
inline constexpr const char* menuProgram = "Menivo";

// Folders and files under the working directory. The suite's folders are
// made in this order when missing.
inline constexpr const char* systemFolder = "SYS_F";
inline constexpr const char* suiteFolders[] = {"SYS_F",       "Indiva_DAT", "Parvia_DAT", "Quadrix_DAT",
                                               "Singlix_DAT", "Dualx_DAT",  "EXPORT_F"};
inline constexpr const char* dualixFolder = "Dualx_DAT";
inline constexpr const char* exportFolder = "EXPORT_F";
inline constexpr const char* versionFile = "SYS_F/M_VERS";
// The version of a program that finds no version in the version file.
inline constexpr const char* defaultVersion = "1.00";

}  // namespace morvane::suite::texts
