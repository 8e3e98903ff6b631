#include "twosample/enter_commit.hpp"

namespace morvane::twosample {

std::optional<Sjis> EnterCommit(const Sjis& boxText) {
  const auto lineBreak = boxText.find("\r\n");
  if (lineBreak == Sjis::npos) return std::nullopt;
  return text::trim(std::string_view(boxText).substr(0, lineBreak));
}

}  // namespace morvane::twosample
