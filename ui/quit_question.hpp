#pragma once
// The question every program of the suite asks before it ends: Yes/No with
// the question icon. Its caption names the program being closed.

#include "ui/services.hpp"

namespace morvane::ui {

// The caption is "終了 ･･････ " followed by `captionSuffix` (a test's title,
// or the suite's name and version in the menu). Returns Yes or No.
Answer askQuit(const Sjis& captionSuffix);

}  // namespace morvane::ui
