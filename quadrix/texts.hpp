#pragma once
// Quadrix's own texts, exactly as the program shows them (UTF-8 here; drawn,
// shown and printed as code page 932).

namespace morvane::quadrix::texts {

inline constexpr const char* testTitle = "２×２分割表の検定";
inline constexpr const char* suiteVersion = "1.00";
inline constexpr const char* bannerPrefix = "The Morvane ver.";

// Label boxes and their defaults.
inline constexpr const char* titleLabel = "  表   題";
inline constexpr const char* groupLabelA = "  A group";
inline constexpr const char* groupLabelB = "  B group";
inline constexpr const char* factorLabelAlpha = "  因子 α";
inline constexpr const char* factorLabelBeta = "  因子 β";
inline constexpr const char* rowDefaultA = "    A group";
inline constexpr const char* rowDefaultB = "    B group";
inline constexpr const char* columnDefaultAlpha = "    因子 α";
inline constexpr const char* columnDefaultBeta = "    因子 β";
inline constexpr const char* totalsColumnHeading = "     計";
inline constexpr const char* ratioColumnHeading = " 比率(%)";
inline constexpr const char* totalsRowHeading = "      計";

// Button captions.
inline constexpr const char* newTableCaption = "データ入力・新規";
inline constexpr const char* pasteCaption = "データの貼り付け(Paste)";
inline constexpr const char* calculateCaption = "計   算";
inline constexpr const char* exportCaption = "EXPORT TO Excel";
inline constexpr const char* printCaption = "計算結果の印刷";
inline constexpr const char* quitCaption = "終 了";
inline constexpr const char* openCaption = "OPEN";
inline constexpr const char* saveCaption = "SAVE";

// The results template.
inline constexpr const char* fileLabel = "File";
inline constexpr const char* fileColon = "：";
inline constexpr const char* tableHeading = "****** 2 × 2  Contingency Table ******";
inline constexpr const char* indicatorAtRest = "*** indicator ***";
inline constexpr const char* instructions[] = {"現在、検定を実施中の場合、新たに検定データを",
                                               "入力する時は、上記のボタンによって初期化する",
                                               "ことができます。但し、現在のデータは失われま",
                                               "すので、場合によっては、ファイルに保存してか", "ら実行して下さい。"};
inline constexpr const char* hintLine =
    "データを入力した後、左記のボタンをどうぞ(データを変更した場合もクリックして下さい)。";
inline constexpr const char* remarkCaption = "* 備考：";

// The result headings and blocks.
inline constexpr const char* chiSquareHeading = "* Computation of chi-squares ：";
inline constexpr const char* chiSquareLabel = "Chi-squares        =  ";
inline constexpr const char* degreesLabel = "Degrees of freedom =   ";
inline constexpr const char* degreesOne = "Degrees of freedom =   1";
inline constexpr const char* chiSquareVerdictLabel = "Test result        =   ";
inline constexpr const char* fisherHeading = "* Computation of fisher probability ：";
inline constexpr const char* fisherLabel = "Fisher probability = ";
inline constexpr const char* fisherVerdictLabel = "Test result        =    ";
inline constexpr const char* pLinePrefix = "( P= ";
inline constexpr const char* pLineSuffix = " )";
inline constexpr const char* runningText = " 計算中です( [Ｚ]･keyでキャンセル )。";

// Verdicts and their sentences.
inline constexpr const char* notSignificant = "Not Significant";
inline constexpr const char* verdict05 = "p < 0.05";
inline constexpr const char* verdict01 = "p < 0.01";
inline constexpr const char* verdict001 = "p < 0.001";
inline constexpr const char* level05 = "５％";
inline constexpr const char* level01 = "１％";
inline constexpr const char* level001 = "0.1％";
inline constexpr const char* significantSentence = "の有意水準で有意差が観察されました。";
inline constexpr const char* significantLines[] = {
    "( 帰無仮説Ｈ0は棄却され、行・列の度数配置に偏りがあり、一定の傾向が", "  認められる ）"};
inline constexpr const char* notSignificantLines[] = {
    "有意な差は認められませんでした。", "( 帰無仮説Ｈ0は棄却できず、行・列の度数配置は互いに独立し、偏りがあ",
    "  るとはいえず、一定の関係は認められない ）"};

// Messages: text and caption.
inline constexpr const char* badDataCaption = "bad data";
inline constexpr const char* notPositiveInteger = "入力できるデータは正の整数のみです。   　    ";
inline constexpr const char* outOfRange = "本プログラムで扱える範囲を超えています。         ";
inline constexpr const char* newTableCaptionMsg = "データ入力・新規";
inline constexpr const char* newTableStart = " \r\nデータ入力を行います。  \r\n ";
inline constexpr const char* newTableQuestion =
    "現在のデータを全て初期化して、新規にデータ入力を行います。         \r\n"
    "( データのみ消去され、ファイルは消去されません )\r\n\r\nよろしいですか？            \r\n ";
inline constexpr const char* noDataCaption = "NO DATA";
inline constexpr const char* noData = "データがありません。        ";
inline constexpr const char* missingCellCaption = "BAD DATA";
inline constexpr const char* missingCell = "データが欠損しています。        ";
inline constexpr const char* cancelCaption = "キャンセル";
inline constexpr const char* cancelled = "計算がキャンセルされました。     \r\n    ";

// The unsaved-changes question.
inline constexpr const char* saveQuestionCaption = "ファイルに保存";
inline constexpr const char* saveQuestionWithFile =
    "データに変更があります。    "
    "\r\n上書き保存する場合は「はい」を、\r\n名前を付けて保存する場合は「いいえ」をどうぞ。";
inline constexpr const char* saveQuestionWithoutFile = "データに変更があります。    \r\nファイルに保存しますか？";

// The printed page.
inline constexpr const char* documentName = "PRINTER";
inline constexpr const char* pageRowDefaultA = "A group";
inline constexpr const char* pageRowDefaultB = "B group";
inline constexpr const char* pageColumnDefaultAlpha = "因子 α";
inline constexpr const char* pageColumnDefaultBeta = "因子 β";
inline constexpr const char* pageTotal = "計";
inline constexpr const char* pageRatio = "比率(%)";
inline constexpr const char* pagePPrefix = "( P = ";
inline constexpr const char* pageRemarkPrefix = "* 備 考 ： ";
inline constexpr const char* pageTitlePrefix = "表   題 ： ";
inline constexpr const char* pageGroupAPrefix = "A group ： ";
inline constexpr const char* pageGroupBPrefix = "B group ： ";
inline constexpr const char* pageAlphaPrefix = "因子 α ： ";
inline constexpr const char* pageBetaPrefix = "因子 β ： ";
inline constexpr const char* pageFilePrefix = "[ File Name : ";
inline constexpr const char* pageFileSuffix = ".csv ]";

}  // namespace morvane::quadrix::texts
