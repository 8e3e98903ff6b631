#pragma once
// Texts of the printing shared by every program, exactly as shown.

namespace morvane::ui::texts {

inline constexpr const char* printFailed = "印刷できませんでした。";
inline constexpr const char* printCaption = "印刷";

}  // namespace morvane::ui::texts
