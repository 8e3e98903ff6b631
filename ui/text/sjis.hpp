#pragma once
// Texts of the suite are kept as code page 932 ("Shift-JIS") bytes: lengths,
// cuts, paddings and comparisons are on bytes, as the data files and the
// fixed-width list rows require. UTF-8 exists only in source literals and at
// the Qt boundary; this is the one place that converts between the two.

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::text {

// A text as code page 932 bytes.
using Sjis = std::string;

// UTF-8 to code page 932. A character that code page 932 cannot hold becomes
// "?" so that nothing the user typed is silently dropped.
Sjis toSjis(std::string_view utf8);

// Code page 932 to UTF-8. A byte sequence that is not code page 932 becomes
// U+FFFD; the conversion never fails.
std::string toUtf8(std::string_view sjis);

// True for the first byte of a double-byte character.
bool isLeadByte(unsigned char byte);

// Removes ASCII blanks and full-width blanks (0x81 0x40) from both ends,
// walking the text character by character so that a trail byte 0x40 of
// another character is never taken for half a blank.
Sjis trim(std::string_view text);
Sjis trimLeft(std::string_view text);
Sjis trimRight(std::string_view text);

// The first n bytes (a double-byte character may be split).
Sjis leftBytes(std::string_view text, std::size_t n);
// n bytes from the 1-based byte position start (fewer at the end).
Sjis midBytes(std::string_view text, std::size_t start, std::size_t n);
// The text padded with blanks or cut to exactly n bytes.
Sjis fitBytes(std::string_view text, std::size_t n);

// True when the text holds a double-byte character.
bool hasDoubleByte(std::string_view text);

}  // namespace morvane::text

// "表   題"_sj: a UTF-8 source literal as code page 932 bytes.
inline morvane::text::Sjis operator""_sj(const char* utf8, std::size_t n) {
  return morvane::text::toSjis(std::string_view(utf8, n));
}
