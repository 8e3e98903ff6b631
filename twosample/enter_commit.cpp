/*
 * Turns a box's text into its value once a CR LF appears. The text before the first break is
 * joined to the text up to any second break and then trimmed, so "ab\r\ncd\r\nef" gives "abcd".
 */
#include "twosample/enter_commit.hpp"

namespace morvane::twosample {

std::optional<Sjis> EnterCommit(const Sjis& boxText) {
  constexpr std::string_view lineBreak = "\r\n";
  const std::string_view box(boxText);
  const auto first = box.find(lineBreak);
  if (first == std::string_view::npos) return std::nullopt;
  const auto after = box.substr(first + lineBreak.size());
  const auto upToSecond = after.substr(0, after.find(lineBreak));
  Sjis joined(box.substr(0, first));
  joined += upToSecond;
  return text::trim(joined);
}

}  // namespace morvane::twosample
