#pragma once
// Texts of the workbench, shared by Indiva and Parvia, exactly as shown.

namespace morvane::twosample::texts {

inline constexpr const char* rowNumberIdle = "  No.";
inline constexpr const char* noData = "データがありません。        ";
inline constexpr const char* headerA = "  A group";
inline constexpr const char* headerB = "  B group";

// The data list print.
inline constexpr const char* printTitleCaption = "表   題  ： ";
inline constexpr const char* printGroupACaption = "A group  ： ";
inline constexpr const char* printGroupBCaption = "B group  ： ";
inline constexpr const char* printPageOpen = "( PAGE : ";
inline constexpr const char* printPageClose = " )";
inline constexpr const char* printFileNameCaption = "FILE NAME   ： ";
inline constexpr const char* printDateTimeCaption = "DATE & TIME ： ";
inline constexpr const char* notCalculated = "差の検定・未計算！！　           \r\n\r\n( データがありません )                \r\n\r\n";

}  // namespace morvane::twosample::texts
