#pragma once
// Texts of the printing shared by every program, exactly as shown.

namespace morvane::ui::texts {

inline constexpr const char* printFailed = "印刷できませんでした。";
inline constexpr const char* printCaption = "印刷";
// The name every program gives its print jobs.
inline constexpr const char* printJobName = "PRINTER";

}  // namespace morvane::ui::texts
