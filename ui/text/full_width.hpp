#pragma once
// The full-width form of a text, as a Japanese file name made from a title
// shows it: every half-width character becomes its two-byte counterpart.

#include "ui/text/sjis.hpp"

namespace morvane::text {

// ASCII blanks, letters, digits and signs become their full-width forms
// ("ab" gives "ａｂ"), half-width katakana become full-width katakana, and a
// half-width katakana followed by a voicing mark (ﾞ or ﾟ) becomes the one
// voiced character ("ｶﾞ" gives "ガ"). Control characters and characters that
// are already two bytes wide stay as they are.
Sjis toFullWidth(const Sjis& text);

}  // namespace morvane::text
