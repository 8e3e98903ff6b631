/*
 * Holds the captions and messages as fixed string literals; the trailing runs of spaces and the
 * embedded CR LF pairs are part of the text shown, so trimming or reflowing them changes what the
 * user sees.
 */
#pragma once
// Texts of the messages the error handler shows, exactly as shown.

namespace morvane::ui::texts {

inline constexpr const char* badDataCaption = "不正なデータ";
inline constexpr const char* overflow = "計算上、不適切なデータです。          ";
inline constexpr const char* badFileContent =
    "このファイルにデータがないか、取り扱い不可能なデータが存在しています。       ";
inline constexpr const char* memoryCaption = "メモリー不足";
inline constexpr const char* memoryExhausted = "メモリー不足のエラーが発生しました。     ";
inline constexpr const char* systemErrorCaption = "システムエラー";
inline constexpr const char* systemFailure =
    "システムに問題があるか、ネットワークが切断されています。       \r\n確認して下さい。     ";
inline constexpr const char* errorCaption = "エラー";
inline constexpr const char* generalErrorText = "エラーが発生しました。     \r\n発生原因を確認して下さい。    ";

}  // namespace morvane::ui::texts
