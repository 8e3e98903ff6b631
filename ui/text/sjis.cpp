#include "ui/text/sjis.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace morvane::text {
namespace {

// One conversion of a whole text. iconv descriptors are not shared between
// calls, so the conversions stay usable from any thread.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can; returns false at an unconvertible or
  // incomplete sequence, with `in` pointing at it.
  bool run(const char*& in, std::size_t& inLeft, std::string& out) {
    char buffer[4096];
    while (inLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      char* src = const_cast<char*>(in);
      const std::size_t rc = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      in = src;
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return false;
      }
    }
    return true;
  }

 private:
  iconv_t cd_;
};

// The bytes a lead byte announces; an invalid sequence is skipped by this
// length as well.
std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::string utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The character of the well-formed UTF-8 sequence at `at` (Unicode's table
// of well-formed byte sequences: no overlong forms, no surrogates, nothing
// above U+10FFFF, which is also what iconv accepts) and its length; length 0
// for an ill-formed or incomplete sequence.
struct Decoded {
  char32_t character = 0;
  std::size_t length = 0;
};

Decoded decodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  if (text.size() - at < length || byte(1) < low || byte(1) > high) return {};
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return {};
    c = (c << 6) | (byte(k) & 0x3F);
  }
  return {c, length};
}

// What code page 932 makes of one Unicode character: up to two bytes (none
// for the characters iconv drops, such as the tag characters), or nothing
// at all.
struct Cp932Char {
  static constexpr std::uint8_t unmappable = 0xFF;
  std::uint8_t length = unmappable;
  char bytes[2] = {};
};

// The code page 932 form of every Unicode character, asked of iconv one
// character at a time for a whole plane of 65,536 characters the first time
// a text needs that plane. Converting a text whole through iconv is slow
// where the text holds many characters that code page 932 lacks: iconv's
// two-step conversion starts again at every one of them, costing
// microseconds each, so a large binary clipboard text took seconds per
// megabyte. Looking each character up keeps the conversion linear and gives
// the same bytes, since iconv converts each character on its own.
class Cp932Table {
 public:
  // The characters U+n0000 to U+nFFFF of plane n.
  static const Cp932Char* plane(std::size_t n) {
    static Cp932Table table;
    std::call_once(table.built_[n], [&] { table.planes_[n] = buildPlane(n); });
    return table.planes_[n].get();
  }

 private:
  static constexpr std::size_t planeCount = 17;
  static constexpr std::size_t planeSize = 0x10000;

  static std::unique_ptr<Cp932Char[]> buildPlane(std::size_t plane) {
    auto chars = std::make_unique<Cp932Char[]>(planeSize);
    Converter converter("CP932", "UTF-8");
    for (std::size_t i = 0; i < planeSize; ++i) {
      const auto c = static_cast<char32_t>((plane << 16) | i);
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      const std::string utf8 = utf8Of(c);
      const char* in = utf8.data();
      std::size_t left = utf8.size();
      std::string out;
      if (converter.run(in, left, out) && out.size() <= sizeof chars[i].bytes) {
        chars[i].length = static_cast<std::uint8_t>(out.size());
        std::copy(out.begin(), out.end(), chars[i].bytes);
      }
    }
    return chars;
  }

  std::array<std::once_flag, planeCount> built_;
  std::array<std::unique_ptr<Cp932Char[]>, planeCount> planes_;
};

// Characters that Linux input methods produce in their JIS X 0208 reading but
// that code page 932 maps from other code points (wave dash, double vertical
// line, minus sign, cent, pound, not sign).
const char* cp932Variant(std::string_view utf8Char) {
  struct Variant {
    std::string_view utf8;
    const char* sjis;
  };
  static constexpr Variant variants[] = {
      {"\u301C", "\x81\x60"}, {"\u2016", "\x81\x61"}, {"\u2212", "\x81\x7C"},
      {"\u00A2", "\x81\x91"}, {"\u00A3", "\x81\x92"}, {"\u00AC", "\x81\xCA"},
  };
  for (const auto& v : variants) {
    if (v.utf8 == utf8Char) return v.sjis;
  }
  return nullptr;
}

bool isFullWidthBlankAt(std::string_view text, std::size_t i) {
  return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0x81 &&
         static_cast<unsigned char>(text[i + 1]) == 0x40;
}

}  // namespace

Sjis toSjis(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const Cp932Char* basicPlane = Cp932Table::plane(0);
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Decoded decoded = decodeUtf8(utf8, at);
    if (decoded.length > 0) {
      const char32_t character = decoded.character;
      const Cp932Char& c =
          (character >> 16) == 0 ? basicPlane[character] : Cp932Table::plane(character >> 16)[character & 0xFFFF];
      if (c.length != Cp932Char::unmappable) {
        out.append(c.bytes, c.length);
        at += decoded.length;
        continue;
      }
    }
    // Neither code page 932 nor well-formed UTF-8: the bytes the lead byte
    // announces become one "?" (or the variant's code).
    const std::size_t n = std::min(utf8SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    const char* variant = cp932Variant(utf8.substr(at, n));
    out += variant ? variant : "?";
    at += n;
  }
  return out;
}

std::string toUtf8(std::string_view sjis) {
  Converter converter("UTF-8", "CP932");
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  const char* in = sjis.data();
  std::size_t left = sjis.size();
  while (!converter.run(in, left, out)) {
    out += "\uFFFD";
    ++in;
    --left;
  }
  return out;
}

bool isLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

Sjis trimLeft(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
    } else if (isFullWidthBlankAt(text, i)) {
      i += 2;
    } else {
      break;
    }
  }
  return Sjis(text.substr(i));
}

Sjis trimRight(std::string_view text) {
  // Walk from the front so that a lead byte swallows its trail byte: a cut
  // cell ending in a lone lead byte keeps the blank that follows it.
  std::size_t keep = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == ' ') {
      ++i;
    } else if (isFullWidthBlankAt(text, i)) {
      i += 2;
    } else if (isLeadByte(byte)) {
      i = std::min(i + 2, text.size());
      keep = i;
    } else {
      ++i;
      keep = i;
    }
  }
  return Sjis(text.substr(0, keep));
}

Sjis trim(std::string_view text) { return trimRight(trimLeft(text)); }

Sjis leftBytes(std::string_view text, std::size_t n) { return Sjis(text.substr(0, n)); }

Sjis midBytes(std::string_view text, std::size_t start, std::size_t n) {
  if (start == 0 || start > text.size()) return {};
  return Sjis(text.substr(start - 1, n));
}

Sjis fitBytes(std::string_view text, std::size_t n) {
  Sjis out(text.substr(0, n));
  out.resize(n, ' ');
  return out;
}

bool hasDoubleByte(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (isLeadByte(byte)) return true;
  }
  return false;
}

}  // namespace morvane::text
