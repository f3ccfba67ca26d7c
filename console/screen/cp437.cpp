#include "console/screen/cp437.h"

#include <string>

namespace loadcoil {
namespace {

// Every glyph lies below U+10000, so it takes at most three bytes:
// 0xxxxxxx, 110xxxxx 10xxxxxx, or 1110xxxx 10xxxxxx 10xxxxxx.
std::string encodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

std::string_view cp437ToUtf8(std::uint8_t glyph) {
  static const std::array<std::string, 256> utf8 = [] {
    std::array<std::string, 256> texts;
    for (int code = 0; code < 256; ++code) texts[code] = encodeUtf8(kCp437Glyphs[code]);
    return texts;
  }();
  return utf8[glyph];
}

}  // namespace loadcoil
