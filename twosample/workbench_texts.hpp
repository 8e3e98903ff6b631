#pragma once
// Texts of the workbench, shared by Indiva and Parvia, exactly as shown.

namespace morvane::twosample::texts {

inline constexpr const char* rowNumberIdle = "  No.";
inline constexpr const char* noData = "データがありません。        ";
inline constexpr const char* headerA = "  A group";
inline constexpr const char* headerB = "  B group";

}  // namespace morvane::twosample::texts
