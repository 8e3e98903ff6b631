/*
 * Joins the fixed caption, the separator and the caller's suffix, each in code page 932, and asks
 * the question through messageBox with Yes and No.
 */
#include "ui/quit_question.hpp"

namespace morvane::ui {

namespace {
constexpr const char* quitText = "  プログラムを終了します。　よろしいですか？  　　　     ";
constexpr const char* quitCaption = "終了";
constexpr const char* captionJoin = " ･･････ ";
}  // namespace

Answer askQuit(const Sjis& captionSuffix) {
  const Sjis caption = text::toSjis(quitCaption) + text::toSjis(captionJoin) + captionSuffix;
  return messageBox(text::toSjis(quitText), caption, Buttons::YesNo, Icon::Question);
}

}  // namespace morvane::ui
