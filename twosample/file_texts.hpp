#pragma once
// Texts of the workbench's paste, save, open and export commands, shared by
// Indiva and Parvia, exactly as shown.

#include "suite/texts.hpp"

namespace morvane::twosample::texts {

// Pasting from the clipboard.
inline constexpr const char* pasteReplaceCaption = "貼り付け(PASTE)";
inline constexpr const char* pasteReplaceQuestion =
    "データを貼り付けることで、現在のデータは初期化され、新規に「差の検定」を開始します（場合によっては、現在のデータを"
    "ファイルに保存した後この操作を実行して下さい）。\r\n"
    "\r\n"
    "よろしいですか？   ";
inline constexpr const char* pasteTwoColumnsCaption = "貼り付け(PASTE)：DATA OF TWO DIMENSION ( ２元配列データ )";
inline constexpr const char* pasteTwoColumnsQuestion =
    "Ｅｘｃｅｌなどの表計算ソフトのデータをドラッグ＆コピーし、\r\n"
    "本アプリケーションに取り込むことができます（但し、貼り付\r\n"
    "け可能なデータは、２元配列データで４０,０００件までです）。\r\n"
    "尚、貼り付け終了後は、「計算ボタン」をクリックして下さい。 \r\n"
    "\r\n"
    "コピーしたデータを本アプリケーションに取り込み（貼り付け）\r\n"
    "ますか？";
inline constexpr const char* pasteColumnACaption = "貼り付け(PASTE)：A group ( １元配列データ )";
inline constexpr const char* pasteColumnBCaption = "貼り付け(PASTE)：B group ( １元配列データ )";
inline constexpr const char* pasteOneColumnQuestion =
    "Excel などの表計算ソフトのデータの１元配列データをドラ\r\n"
    "ッグ＆コピーし、本アプリケーションに取り込むことができ\r\n"
    "ます ( 但し、貼り付け可能なデータ数は４０,０００件まで\r\n"
    "です)。 尚、貼り付け終了後、「計算ボタン」をクリックし\r\n"
    "て下さい。\r\n"
    "\r\n"
    "コピーしたデータを本アプリケーションに取り込み（貼り付\r\n"
    "け）ますか？";
inline constexpr const char* pasteTwoColumnsRunning = " データを貼り付け中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* pasteOneColumnRunning = "データを貼り付け中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* noClipboardCaption = "DATA DOES NOT EXIST ON CB";
inline constexpr const char* noClipboardText = "データがコピーされていません。          ";
inline constexpr const char* emptyClipboardText = "データがコピーされていません。  または空欄があります。        ";
inline constexpr const char* cannotPasteCaption = "CAN NOT PASTE";
// The number of cells of the first line stands between the two parts.
inline constexpr const char* notTwoColumnsFirstLine =
    "読み込んだデータは２元配列データではありません。この形式はここでは貼り付けることはできません。         \r\n"
    "\r\n"
    "２元配列のデータを貼り付けて下さい。 （";
inline constexpr const char* notTwoColumnsFirstLineEnd = "元配列です）         ";
inline constexpr const char* notTwoColumns =
    "読み込んだデータは２元配列データではありません。この形式はここでは貼り付けることはできません。         ";
inline constexpr const char* notOneColumnFirstLine =
    "読み込んだデータは多元配列データです。この形式はここでは貼り付けることはできません。         \r\n"
    "\r\n"
    "１元配列のデータを貼り付けて下さい。 （";
inline constexpr const char* notOneColumnFirstLineEnd = "元配列です）         ";
inline constexpr const char* notOneColumn =
    "読み込んだデータは多元配列データです。この形式はここでは貼り付けることはできません。         \r\n"
    "\r\n"
    "１元配列のデータを貼り付けて下さい。";
inline constexpr const char* pasteBadDataCaption = "BAD DATA";
inline constexpr const char* pasteOutOfRange =
    "本ﾌﾟﾛｸﾞﾗﾑで扱える範囲を越えたデ－タが存在しています。もう一度デ－タを確認して下さい！    ";
inline constexpr const char* pasteTooManyDecimals =
    "少数点以下４桁以上のデータが存在しています。もう一度デ－タを確認して下さい！    ";
inline constexpr const char* pasteNoNumbers =
    "デ－タが全く選択されていないか、または数値ではないデ－タが選択されています。       \r\n"
    "もう一度デ－タを確認して下さい！ ";
inline constexpr const char* pasteCappedCaption = "CAUTION";
inline constexpr const char* pasteCapped =
    "デ－タ数が40,000件以上です。上位40,000件のみここではデータとして取り込みます。　　　";
inline constexpr const char* pasteCancelledCaption = "キャンセル";
inline constexpr const char* pasteCancelled =
    "データの貼り付けがキャンセルされました。     \r\n全ての処理を最初から行って下さい。    ";

// Opening.
inline constexpr const char* openRunning = "ファイルを読み込み中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* canNotUseCaption = "CAN NOT USE";
inline constexpr const char* canNotUse = "読み込んだファイルのデータ形式は本プログラムで扱えません。       \r\n ";
inline constexpr const char* openCappedCaption = "caution";
inline constexpr const char* openCapped =
    "本プログラムで扱えるデータは４０,０００件までです。    \r\n"
    "４０,０００件までのデータを取り込みました。";
inline constexpr const char* openCancelledCaption = "cansel";
inline constexpr const char* openCancelled = "ファイルのオープンがキャンセルされました。      ";
inline constexpr const char* openBadDataCaption = "bad data";
inline constexpr const char* openTooLong = "本プログラムで扱える範囲を超えたデータがあります。(L)         ";
inline constexpr const char* openTooLarge = "本プログラムで扱える範囲を超えたデータがあります。(N)         ";
inline constexpr const char* openTooManyDecimals = "小数点以下４桁以上のデータがあります。   　    ";

// Export; the question and the failures are the suite's.
using suite::texts::exportCaption;
using suite::texts::exportFileOpen;
using suite::texts::exportFileOpenCaption;
using suite::texts::exportQuestion;
inline constexpr const char* exportHeadingA = "A group";
inline constexpr const char* exportHeadingB = "B group";

}  // namespace morvane::twosample::texts
