/*
 * Converts code-page-932 text to full width. The text is turned into UTF-8, decoded into code
 * points, mapped one by one, encoded back and converted to code page 932. A space becomes the
 * ideographic space, and printable ASCII moves to the full-width forms block. Half-width katakana
 * become full-width ones, and a following half-width voiced or semi-voiced mark is merged into the
 * kana where a combined form exists. Everything else passes through unchanged.
 */
#include "ui/text/full_width.hpp"

#include <string>
#include <vector>

namespace morvane::text {
namespace {

std::vector<char32_t> decodeUtf8(const std::string& utf8) {
  std::vector<char32_t> out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A lead byte below 0x80 is one byte, 110xxxxx starts two, 1110xxxx starts three, and any
    // other value is taken as four.
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    // A sequence cut off by the end of the input is decoded from the bytes that remain.
    if (i + length > utf8.size()) length = utf8.size() - i;
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

// Standard UTF-8 encoding by range; for example U+3000 gives 0xE3, 0x80, 0x80.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// U+FF61 to U+FF9F, the half-width katakana block, in its full-width forms.
constexpr char32_t halfWidthKatakana[] = {
    U'。', U'「', U'」', U'、', U'・', U'ヲ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ャ', U'ュ', U'ョ', U'ッ', U'ー',
    U'ア', U'イ', U'ウ', U'エ', U'オ', U'カ', U'キ', U'ク', U'ケ', U'コ', U'サ', U'シ', U'ス', U'セ', U'ソ', U'タ',
    U'チ', U'ツ', U'テ', U'ト', U'ナ', U'ニ', U'ヌ', U'ネ', U'ノ', U'ハ', U'ヒ', U'フ', U'ヘ', U'ホ', U'マ', U'ミ',
    U'ム', U'メ', U'モ', U'ヤ', U'ユ', U'ヨ', U'ラ', U'リ', U'ル', U'レ', U'ロ', U'ワ', U'ン', U'゛', U'゜',
};
constexpr char32_t halfVoicedMark = 0xFF9E;
constexpr char32_t halfSemiVoicedMark = 0xFF9F;

// The voiced form of a full-width katakana, or 0 when it has none in code
// page 932.
char32_t voiced(char32_t kana) {
  if (kana == U'ウ') return U'ヴ';
  // ツ, テ and ト are listed apart because the small ッ sits between チ and ツ, breaking the
  // every-second-code-point pattern of カ to チ.
  const bool kaToTo =
      (kana >= U'カ' && kana <= U'チ' && (kana - U'カ') % 2 == 0) || kana == U'ツ' || kana == U'テ' || kana == U'ト';
  // ハ, ヒ, フ, ヘ and ホ are three code points apart, each followed by its voiced and semi-voiced
  // forms, so +1 and +2 reach them.
  const bool haToHo = kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0;
  return kaToTo || haToHo ? kana + 1 : 0;
}

char32_t semiVoiced(char32_t kana) { return kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0 ? kana + 2 : 0; }

}  // namespace

Sjis toFullWidth(const Sjis& text) {
  const auto chars = decodeUtf8(toUtf8(text));
  std::string out;
  out.reserve(chars.size() * 3);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (c == U' ') {
      appendUtf8(out, U'\u3000');
    } else if (c >= 0x21 && c <= 0x7E) {
      // Printable ASCII keeps its order: '!' 0x21 becomes U+FF01 and 'A' 0x41 becomes U+FF21.
      appendUtf8(out, c - 0x21 + 0xFF01);
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      // For example ｶ (U+FF76) is index 0x15 in the table, which gives カ.
      char32_t full = halfWidthKatakana[c - 0xFF61];
      const char32_t next = i + 1 < chars.size() ? chars[i + 1] : 0;
      // A following ﾞ turns カ into ガ and the mark is consumed by the extra ++i below.
      const char32_t merged = next == halfVoicedMark ? voiced(full) : next == halfSemiVoicedMark ? semiVoiced(full) : 0;
      // When no combined form exists, as for ｱﾞ, the mark stays in place and becomes the
      // full-width ゛ on the next pass.
      if (merged != 0) {
        full = merged;
        ++i;
      }
      appendUtf8(out, full);
    } else {
      appendUtf8(out, c);
    }
  }
  return toSjis(out);
}

}  // namespace morvane::text
