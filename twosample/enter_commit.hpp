#pragma once
// How a multi-line entry box acts: only once its text holds a line break
// (Enter, or a pasted text of several lines).

#include <optional>

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

// None while the text holds no CR LF (the user is still typing); otherwise
// the text before the first CR LF, trimmed. Whatever follows the first line
// break is left out, so that no line break ever reaches a stored text.
std::optional<Sjis> EnterCommit(const Sjis& boxText);

}  // namespace morvane::twosample
