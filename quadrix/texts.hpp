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
inline constexpr const char* printCaption = "計算結果の印刷";
inline constexpr const char* quitCaption = "終 了";
inline constexpr const char* openCaption = "OPEN";
inline constexpr const char* saveCaption = "SAVE";

// The results template.
inline constexpr const char* fileLabel = "File";
inline constexpr const char* fileColon = "：";
inline constexpr const char* tableHeading = "****** 2 × 2  Contingency Table ******";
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
inline constexpr const char* newTableStart = " \r\nデータ入力を行います。  \r\n ";
inline constexpr const char* newTableQuestion =
    "現在のデータを全て初期化して、新規にデータ入力を行います。         \r\n"
    "( データのみ消去され、ファイルは消去されません )\r\n\r\nよろしいですか？            \r\n ";
inline constexpr const char* missingCellCaption = "BAD DATA";
inline constexpr const char* missingCell = "データが欠損しています。        ";
inline constexpr const char* cancelCaption = "キャンセル";
inline constexpr const char* cancelled = "計算がキャンセルされました。     \r\n    ";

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

namespace morvane::quadrix::texts {

// Opening.
inline constexpr const char* readingText = "ファイルを読み込み中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* cannotUseCaption = "CAN NOT USE";
inline constexpr const char* cannotUse = "読み込んだファイルのデータ形式は本プログラムで扱えません。       \r\n ";
inline constexpr const char* openCancelCaption = "cansel";
inline constexpr const char* openCancelled = "ファイルのオープンがキャンセルされました。      ";
inline constexpr const char* countTooLong = "本プログラムで扱える範囲を超えたデータがあります。(L)         ";
inline constexpr const char* countTooLarge = "本プログラムで扱える範囲を超えたデータがあります。(N)         ";
inline constexpr const char* countWithPoint = "小数点のデータは使用できません。   　    ";

// Pasting.
inline constexpr const char* pasteCaption1 = "貼り付け(PASTE)";
inline constexpr const char* pasteQuestion1 =
    "データを貼り付けることで、現在のデータは初期化され、新規に「２×２分割表の検定」を開始します（場合によっては、現在"
    "の"
    "データをファイルに保存した後この操作を実行して下さい）。\r\n\r\nよろしいですか？   ";
inline constexpr const char* pasteCaption2 = "貼り付け(PASTE)：DATA OF TWO DIMENSION ( ２元配列データ )";
inline constexpr const char* pasteQuestion2 =
    "Ｅｘｃｅｌなどの表計算ソフトのデータをドラッグ＆コピーし、\r\n"
    "本アプリケーションに取り込むことができます（但し、貼り付\r\n"
    "け可能なデータは、２元配列データで４件のみです）。\r\n"
    "尚、貼り付け終了後は、「計算ボタン」をクリックして下さい。 \r\n"
    "\r\n"
    "コピーしたデータを本アプリケーションに取り込み（貼り付け）\r\n"
    "ますか？";
inline constexpr const char* noClipboardCaption = "DATA DOES NOT EXIST ON CB";
inline constexpr const char* noClipboardText = "データがコピーされていません。          ";
inline constexpr const char* emptyClipboardText = "データがコピーされていません。  または空欄があります。        ";
inline constexpr const char* cannotPasteCaption = "CAN NOT PASTE";
// Followed by the number of columns, then pasteNotTwoColumnsEnd.
inline constexpr const char* pasteNotTwoColumns =
    "読み込んだデータは２元配列データではありません。この形式はここでは貼り付けることはできません。         \r\n\r\n"
    "２元配列のデータを貼り付けて下さい。 （";
inline constexpr const char* pasteNotTwoColumnsEnd = "元配列です）         ";
inline constexpr const char* pasteOutOfRange =
    "本ﾌﾟﾛｸﾞﾗﾑで扱える範囲を越えたデ－タが存在しています。もう一度デ－タを確認して下さい！    ";
inline constexpr const char* cautionCaption = "CAUTION";
inline constexpr const char* pasteMoreThanFour =
    "デ－タ数が４件以上です。上位４件のみここではデータとして取り込みます。　　　";
inline constexpr const char* pastingText = " データを貼り付け中です( [Ｚ]･keyでキャンセル )。";
inline constexpr const char* pasteCancelled =
    "データの貼り付けがキャンセルされました。     \r\n全ての処理を最初から行って下さい。    ";

// Export.
inline constexpr const char* exportPrefix = "Quadrix_";

}  // namespace morvane::quadrix::texts
