#pragma once
// The message boxes of the workbench's commands, from the UTF-8 texts of
// their tables.

#include "ui/services.hpp"

namespace morvane::twosample {

inline void tell(const char* caption, const text::Sjis& message) { ui::messageBox(message, text::toSjis(caption)); }
inline void tell(const char* caption, const char* message) { tell(caption, text::toSjis(message)); }

inline ui::Answer ask(const char* caption, const char* question, ui::Buttons buttons = ui::Buttons::YesNo) {
  return ui::messageBox(text::toSjis(question), text::toSjis(caption), buttons, ui::Icon::Question);
}

}  // namespace morvane::twosample
