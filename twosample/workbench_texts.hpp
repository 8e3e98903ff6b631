#pragma once
// Texts of the workbench, shared by Indiva and Parvia, exactly as shown.

#include "suite/texts.hpp"

namespace morvane::twosample::texts {

inline constexpr const char* rowNumberIdle = "  No.";
using suite::texts::noData;

// The data list print.
inline constexpr const char* printTitleCaption = "表   題  ： ";
inline constexpr const char* printGroupACaption = "A group  ： ";
inline constexpr const char* printGroupBCaption = "B group  ： ";
inline constexpr const char* printPageOpen = "( PAGE : ";
inline constexpr const char* printPageClose = " )";
inline constexpr const char* printFileNameCaption = "FILE NAME   ： ";
inline constexpr const char* printDateTimeCaption = "DATE & TIME ： ";
inline constexpr const char* notCalculated =
    "差の検定・未計算！！　           \r\n\r\n( データがありません )                \r\n\r\n";

// Caption boxes left of the title and description boxes.
inline constexpr const char* titleCaption = "表   題";
inline constexpr const char* descriptionCaptionA = "A group の説明";
inline constexpr const char* descriptionCaptionB = "B group の説明";

// The footer of a printed results page.
using suite::texts::printedFileNameClose;
using suite::texts::printedFileNameOpen;
using suite::texts::printedGroupACaption;
using suite::texts::printedGroupBCaption;
using suite::texts::printedTitleCaption;

// Column headers of the list when a group has no description.
using suite::texts::headerA;
using suite::texts::headerB;

// Refusals of a typed value.
inline constexpr const char* dataFullCaption = "data full";
inline constexpr const char* dataFull = "本プログラムでは、使用できるデータ件数は ４０,０００件までです。        ";
using suite::texts::badDataCaption;
inline constexpr const char* outOfRange = "本プログラムで扱えるデータの範囲を超えています。         ";
inline constexpr const char* tooManyDecimals = "入力できるデータは、小数点以下４桁までです。       ";

// Refusals of the calculation.
inline constexpr const char* cannotCalculateCaption = suite::texts::badDataCapsCaption;
inline constexpr const char* cannotCalculate =
    "このデータでは計算できません。        \r\n\r\n検定に不適切な標本です。 \r\nまたは、標本数が少なすぎます。";
inline constexpr const char* noDetailCaption = "BAD DATA !";
inline constexpr const char* noDetail = "これらの標本では、詳細な計算はできません !  　　　  ";

// The report's p-values, on the window and on paper.
using suite::texts::pValueOpen;
inline constexpr const char* printedPValueOpen = "( P = ";
using suite::texts::pValueClose;
// The rank test's p-value when the table decided.
inline constexpr const char* pByTable = "標本数不足";

// New data set, deletion and clearing.
using suite::texts::newDataCaption;
inline constexpr const char* newDataNotice = " \r\nデータ入力を行います。  \r\n(入力可能件数=40,000件)         \r\n ";
using suite::texts::newDataQuestion;
inline constexpr const char* deleteCaption = "delete";
inline constexpr const char* deleteQuestion =
    "選択されたデータを削除します。　　よろしいですか？                "
    "\r\n\r\n(データを削除した場合は必ず「計算ボタン」で再計算して下さい)          \r\n";
inline constexpr const char* clearCaption = "データの消去";
inline constexpr const char* clearNoticeA = " \r\nA group のデータはありません。         \r\n ";
inline constexpr const char* clearQuestionA =
    "A group のデータを消去します。         \r\n( データのみ消去され、ファイルは消去されません "
    ")\r\n\r\nよろしいですか？            \r\n ";
inline constexpr const char* clearNoticeB = " \r\nB group のデータはありません。         \r\n ";
inline constexpr const char* clearQuestionB =
    "B group のデータを消去します。         \r\n( データのみ消去され、ファイルは消去されません "
    ")\r\n\r\nよろしいですか？            \r\n ";

}  // namespace morvane::twosample::texts
