#include "ui/text/sjis.hpp"

#include <iconv.h>

#include <cerrno>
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

std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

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
  Converter converter("CP932", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  while (!converter.run(in, left, out)) {
    const std::size_t n = std::min(utf8SequenceLength(static_cast<unsigned char>(*in)), left);
    const char* variant = cp932Variant(std::string_view(in, n));
    out += variant ? variant : "?";
    in += n;
    left -= n;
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

bool isLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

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
