/*
 * Holds Quadrix's own texts as UTF-8 literals beside using-declarations that bring the texts it
 * shares with the suite into the same namespace, so callers name own and shared texts alike as
 * quadrix::texts members. Callers pass them through text::toSjis before showing, drawing or
 * comparing them, as the test fixture and verdicts.cpp do. Spaces, trailing and full-width ones
 * included, and CRLF breaks are part of each text: the tests compare drawn and box text exactly.
 */
#pragma once
// Quadrix's own texts, exactly as the program shows them (UTF-8 here; drawn,
// shown and printed as code page 932).

#include "suite/texts.hpp"

namespace morvane::quadrix::texts {

// The window title that the start-up test expects.
inline constexpr const char* testTitle = suite::texts::contingencyTableTitle;
using suite::texts::bannerPrefix;
using suite::texts::defaultVersion;

// Label boxes and their defaults.
inline constexpr const char* titleLabel = "  表   題";
using suite::texts::headerA;
using suite::texts::headerB;
// Two leading spaces here; the column defaults below have four, and the start-up test expects the
// four-space form in EDIT9 and EDIT10.
inline constexpr const char* factorLabelAlpha = "  因子 α";
inline constexpr const char* factorLabelBeta = "  因子 β";
// EDIT7 holds this text after start-up.
inline constexpr const char* rowDefaultA = "    A group";
inline constexpr const char* rowDefaultB = "    B group";
inline constexpr const char* columnDefaultAlpha = "    因子 α";
inline constexpr const char* columnDefaultBeta = "    因子 β";
// The column heading has five leading spaces and the row heading below has six; they are separate
// texts and not interchangeable.
inline constexpr const char* totalsColumnHeading = "     計";
inline constexpr const char* ratioColumnHeading = " 比率(%)";
inline constexpr const char* totalsRowHeading = "      計";

// Button captions.
using suite::texts::newDataCaption;
// Not shared with the suite, unlike the other button captions.
inline constexpr const char* pasteCaption = "データの貼り付け(Paste)";
using suite::texts::calculateButton;
using suite::texts::openButton;
using suite::texts::quitButton;
using suite::texts::resultsPrintButton;
using suite::texts::saveButton;

// The results template.
using suite::texts::fileColon;
using suite::texts::fileLabel;
// The template draws this in grey; the start-up test finds it by exact text.
inline constexpr const char* tableHeading = "****** 2 × 2  Contingency Table ******";
// One sentence broken at fixed widths, even inside words, into five entries that must stay in this
// order.
inline constexpr const char* instructions[] = {"現在、検定を実施中の場合、新たに検定データを",
                                               "入力する時は、上記のボタンによって初期化する",
                                               "ことができます。但し、現在のデータは失われま",
                                               "すので、場合によっては、ファイルに保存してか", "ら実行して下さい。"};
inline constexpr const char* hintLine =
    "データを入力した後、左記のボタンをどうぞ(データを変更した場合もクリックして下さい)。";
// Drawn in grey with the template.
inline constexpr const char* remarkCaption = "* 備考：";

// The result headings and blocks.
inline constexpr const char* chiSquareHeading = "* Computation of chi-squares ：";
// Each of these labels puts its "=" at the same column, index 19: for example "Chi-squares" is 11
// characters followed by 8 spaces, and "Degrees of freedom" is 18 followed by 1.
inline constexpr const char* chiSquareLabel = "Chi-squares        =  ";
// The start-up test finds this heading at x 74, y 535 by its exact text, including the three
// trailing spaces.
inline constexpr const char* degreesLabel = "Degrees of freedom =   ";
// degreesLabel followed by "1", since a 2x2 table always has one degree of freedom.
inline constexpr const char* degreesOne = "Degrees of freedom =   1";
inline constexpr const char* chiSquareVerdictLabel = "Test result        =   ";
inline constexpr const char* fisherHeading = "* Computation of fisher probability ：";
inline constexpr const char* fisherLabel = "Fisher probability = ";
// One trailing space more than chiSquareVerdictLabel; each label is used exactly as written.
inline constexpr const char* fisherVerdictLabel = "Test result        =    ";
using suite::texts::calculationRunning;
using suite::texts::pValueClose;
using suite::texts::pValueOpen;

// Verdicts and their sentences.
inline constexpr const char* notSignificant = "Not Significant";
// verdictText returns these three for the labels P05, P01 and P001.
inline constexpr const char* verdict05 = "p < 0.05";
inline constexpr const char* verdict01 = "p < 0.01";
inline constexpr const char* verdict001 = "p < 0.001";
using suite::texts::level01;
using suite::texts::level05;
// The 0.1 % level word is Quadrix's own, while the other two come from the suite; verdictLines
// puts the level word before significantSentence on the first line.
inline constexpr const char* level001 = "0.1％";
using suite::texts::significantSentence;
// Second and third lines of a significant verdict.
inline constexpr const char* significantLines[] = {
    "( 帰無仮説Ｈ0は棄却され、行・列の度数配置に偏りがあり、一定の傾向が", "  認められる ）"};
// All three lines of a verdict that is not significant, Untestable included.
inline constexpr const char* notSignificantLines[] = {
    "有意な差は認められませんでした。", "( 帰無仮説Ｈ0は棄却できず、行・列の度数配置は互いに独立し、偏りがあ",
    "  るとはいえず、一定の関係は認められない ）"};

// Messages: text and caption.
using suite::texts::badDataCaption;
// The trailing spaces, half- and full-width, belong to the message text.
inline constexpr const char* notPositiveInteger = "入力できるデータは正の整数のみです。   　    ";
inline constexpr const char* outOfRange = "本プログラムで扱える範囲を超えています。         ";
// Starts and ends with a line holding a single space around the CRLF breaks.
inline constexpr const char* newTableStart = " \r\nデータ入力を行います。  \r\n ";
using suite::texts::badDataCapsCaption;
using suite::texts::newDataQuestion;
inline constexpr const char* missingCell = "データが欠損しています。        ";
using suite::texts::calculationCancelled;
using suite::texts::cancelCaption;

// The printed page.
using suite::texts::groupA;
using suite::texts::groupB;
using suite::texts::printJobName;
// Page forms of the headings, without the leading spaces of the window's boxes.
inline constexpr const char* pageColumnDefaultAlpha = "因子 α";
inline constexpr const char* pageColumnDefaultBeta = "因子 β";
inline constexpr const char* pageTotal = "計";
inline constexpr const char* pageRatio = "比率(%)";
inline constexpr const char* pagePPrefix = "( P = ";
inline constexpr const char* pageRemarkPrefix = "* 備 考 ： ";
using suite::texts::printedGroupACaption;
using suite::texts::printedGroupBCaption;
using suite::texts::printedTitleCaption;
inline constexpr const char* pageAlphaPrefix = "因子 α ： ";
inline constexpr const char* pageBetaPrefix = "因子 β ： ";
using suite::texts::printedFileNameClose;
using suite::texts::printedFileNameOpen;

}  // namespace morvane::quadrix::texts

namespace morvane::quadrix::texts {

// Opening.
using suite::texts::canNotUse;
using suite::texts::canNotUseCaption;
using suite::texts::openCancelled;
using suite::texts::openCancelledCaption;
using suite::texts::openRunning;
using suite::texts::openTooLarge;
using suite::texts::openTooLong;
// Reported when a count in an opened file has a decimal point, as counts must be whole numbers.
inline constexpr const char* countWithPoint = "小数点のデータは使用できません。   　    ";

// Pasting.
using suite::texts::pasteReplaceCaption;
// Adjacent literals join into one string, so splitting it here adds no characters.
inline constexpr const char* pasteQuestion1 =
    "データを貼り付けることで、現在のデータは初期化され、新規に「２×２分割表の検定」を開始します（場合によっては、現在"
    "の"
    "データをファイルに保存した後この操作を実行して下さい）。\r\n\r\nよろしいですか？   ";
using suite::texts::pasteTwoColumnsCaption;
// The CRLF breaks fix where each line of the message ends.
inline constexpr const char* pasteQuestion2 =
    "Ｅｘｃｅｌなどの表計算ソフトのデータをドラッグ＆コピーし、\r\n"
    "本アプリケーションに取り込むことができます（但し、貼り付\r\n"
    "け可能なデータは、２元配列データで４件のみです）。\r\n"
    "尚、貼り付け終了後は、「計算ボタン」をクリックして下さい。 \r\n"
    "\r\n"
    "コピーしたデータを本アプリケーションに取り込み（貼り付け）\r\n"
    "ますか？";
using suite::texts::cannotPasteCaption;
using suite::texts::cautionCaption;
using suite::texts::columnCountEnd;
using suite::texts::emptyClipboardText;
using suite::texts::noClipboardCaption;
using suite::texts::noClipboardText;
using suite::texts::notTwoColumnsFirstLine;
using suite::texts::pasteOutOfRange;
// The message says that only the first four values are taken, matching the four cells of the
// table.
inline constexpr const char* pasteMoreThanFour =
    "デ－タ数が４件以上です。上位４件のみここではデータとして取り込みます。　　　";
using suite::texts::pasteCancelled;
using suite::texts::pasteTwoColumnsRunning;

// Export.
inline constexpr const char* exportPrefix = "Quadrix_";

}  // namespace morvane::quadrix::texts
