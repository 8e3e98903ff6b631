#pragma once
// How a multi-line entry box acts: only once its text holds a line break
// (Enter, or a pasted text of several lines).

#include <optional>

#include "ui/text/sjis.hpp"

namespace morvane::twosample {

using text::Sjis;

// None while the text holds no CR LF (the user is still typing); otherwise
// the text with its first CR LF cut out, trimmed. Enter may be pressed with
// the caret anywhere, so the text after the line break belongs to the value
// as much as the text before it. A second line break can only come from a
// pasted text of several lines: it and what follows it are left out, so that
// no line break ever reaches a stored text.
std::optional<Sjis> EnterCommit(const Sjis& boxText);

}  // namespace morvane::twosample
