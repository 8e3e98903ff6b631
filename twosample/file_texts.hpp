/*
 * Gathers the message and caption texts of the paste, open and export commands into one namespace.
 * Texts used only by the two-sample commands are defined here as literals. The rest come from the
 * suite's texts through using-declarations, so callers name every text the same way whichever side
 * defines it. The literals keep their CR LF breaks, hand-made wrapping and trailing blank padding,
 * which are part of how each message appears, so none of them may be trimmed or re-wrapped.
 */
#pragma once
// Texts of the workbench's paste, save, open and export commands, shared by
// Indiva and Parvia, exactly as shown.

#include "suite/texts.hpp"

namespace morvane::twosample::texts {

// Pasting from the clipboard.
using suite::texts::pasteReplaceCaption;
// Its lines are broken with CR LF and the last one ends in blanks; both belong to the text.
inline constexpr const char* pasteReplaceQuestion =
    "データを貼り付けることで、現在のデータは初期化され、新規に「差の検定」を開始します（場合によっては、現在のデータを"
    "ファイルに保存した後この操作を実行して下さい）。\r\n"
    "\r\n"
    "よろしいですか？   ";
using suite::texts::pasteTwoColumnsCaption;
// Wrapped by hand into lines of similar width, so changing a word means redoing the breaks.
inline constexpr const char* pasteTwoColumnsQuestion =
    "Ｅｘｃｅｌなどの表計算ソフトのデータをドラッグ＆コピーし、\r\n"
    "本アプリケーションに取り込むことができます（但し、貼り付\r\n"
    "け可能なデータは、２元配列データで４０,０００件までです）。\r\n"
    "尚、貼り付け終了後は、「計算ボタン」をクリックして下さい。 \r\n"
    "\r\n"
    "コピーしたデータを本アプリケーションに取り込み（貼り付け）\r\n"
    "ますか？";
// The two captions differ only in the group letter.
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
using suite::texts::pasteTwoColumnsRunning;
inline constexpr const char* pasteOneColumnRunning = "データを貼り付け中です( [Ｚ]･keyでキャンセル )。";
using suite::texts::cannotPasteCaption;
using suite::texts::emptyClipboardText;
using suite::texts::noClipboardCaption;
using suite::texts::noClipboardText;
// The number of cells of the first line stands between each first part and
// columnCountEnd.
using suite::texts::columnCountEnd;
using suite::texts::notTwoColumnsFirstLine;
inline constexpr const char* notTwoColumns =
    "読み込んだデータは２元配列データではありません。この形式はここでは貼り付けることはできません。         ";
// Ends in an opening bracket, after which the first line's cell count and columnCountEnd are
// joined. notOneColumn is the same text without that bracket, for a message with no count.
inline constexpr const char* notOneColumnFirstLine =
    "読み込んだデータは多元配列データです。この形式はここでは貼り付けることはできません。         \r\n"
    "\r\n"
    "１元配列のデータを貼り付けて下さい。 （";
inline constexpr const char* notOneColumn =
    "読み込んだデータは多元配列データです。この形式はここでは貼り付けることはできません。         \r\n"
    "\r\n"
    "１元配列のデータを貼り付けて下さい。";
using suite::texts::badDataCapsCaption;
using suite::texts::pasteOutOfRange;
inline constexpr const char* pasteTooManyDecimals =
    "少数点以下４桁以上のデータが存在しています。もう一度デ－タを確認して下さい！    ";
using suite::texts::cautionCaption;
using suite::texts::pasteNoNumbers;
// The 40,000 is written out in the text, so it does not follow maxPasteRows by itself.
inline constexpr const char* pasteCapped =
    "デ－タ数が40,000件以上です。上位40,000件のみここではデータとして取り込みます。　　　";
using suite::texts::cancelCaption;
using suite::texts::pasteCancelled;

// Opening.
using suite::texts::canNotUse;
using suite::texts::canNotUseCaption;
using suite::texts::openRunning;
inline constexpr const char* openCappedCaption = "caution";
inline constexpr const char* openCapped =
    "本プログラムで扱えるデータは４０,０００件までです。    \r\n"
    "４０,０００件までのデータを取り込みました。";
using suite::texts::badDataCaption;
using suite::texts::openCancelled;
using suite::texts::openCancelledCaption;
using suite::texts::openTooLarge;
using suite::texts::openTooLong;
inline constexpr const char* openTooManyDecimals = "小数点以下４桁以上のデータがあります。   　    ";

// Export; the question and the failures are the suite's.
using suite::texts::exportCaption;
using suite::texts::exportFileOpen;
using suite::texts::exportFileOpenCaption;
using suite::texts::exportQuestion;
using suite::texts::groupA;
using suite::texts::groupB;

}  // namespace morvane::twosample::texts
