#pragma once
// Menivo's own texts, exactly as the menu shows them (UTF-8 here; shown and
// drawn as code page 932).

#include "suite/texts.hpp"
#include "ui/error_texts.hpp"

namespace morvane::menivo::texts {

inline constexpr const char* suiteVersion = "1.06";
inline constexpr const char* suiteName = "The Morvane";
using suite::texts::bannerPrefix;

// The lines drawn under the title and in the frame below the buttons.
inline constexpr const char* subtitle = "Statistical Hypothesis Tests";
inline constexpr const char* mainMenu = "main menu";
inline constexpr const char* footer[] = {"検定を選んでボタンを押してください。", "「説明」で各検定の説明を開きます。"};

// Button captions.
inline constexpr const char* helpCaption = "説明";
inline constexpr const char* readmeCaption = "readme.txt";

// Files under the working directory; the suite's folders and version file
// are named in suite/texts.hpp.
inline constexpr const char* readmeFile = "readme.txt";

// The set-up program started when the system lacks what the suite needs.
inline constexpr const char* setupProgram = "Prepora";
inline constexpr const char* setupCaption = "システムの初期設定";
inline constexpr const char* setupText =
    "本プログラムを良好に稼動するためにシステムの初期設定を\r\n行います。\r\n"
    "(この操作は１度実施すれば次回から必要ありません) ";

inline constexpr const char* instanceLockName = "MORVANE_MENIVO";
inline constexpr const char* secondInstanceCaption = "PREVINSTANCE !";
inline constexpr const char* secondInstanceText = "既に同じアプリケ－ションが起動されています。";

// The error handler's messages; the caption is errorCaption + "(" + number + ")".
using ui::texts::errorCaption;
inline constexpr const char* fileMissingText = "必要なファイルがありません!   ";
using ui::texts::generalErrorText;

}  // namespace morvane::menivo::texts
