#include "console/screen/cp437.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace loadcoil {
namespace {

// The glyph of every code page 437 code as a Unicode character. Code 0 is an
// empty cell and shows as a blank; 0xFF is the no-break space.
constexpr char32_t kGlyphs[256] = {
    // 0x00
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    // 0x10
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    // 0x30
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    // 0x40
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    // 0x50
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    // 0x60
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    // 0x70
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    // 0x90
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    // 0xA0
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    // 0xB0
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    // 0xC0
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    // 0xD0
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    // 0xF0
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■',
    U'\u00A0'};

// Other characters that stand for a code: the ASCII control characters are
// their own codes (so keyboard input of Tab or Ctrl-C maps back), and a few
// look-alikes of the Greek glyphs (ohm sign, micro, beta).
constexpr std::pair<char32_t, std::uint8_t> kExtraCharacters[] = {
    {U'\u2126', 0xEA}, {U'\u03BC', 0xE6}, {U'\u03B2', 0xE1}};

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

using ReverseTable = std::vector<std::pair<char32_t, std::uint8_t>>;

ReverseTable buildReverseTable() {
  ReverseTable table;
  for (char32_t c = 0; c < 0x80; ++c) table.emplace_back(c, static_cast<std::uint8_t>(c));
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = kGlyphs[code];
    if (glyph >= 0x80) table.emplace_back(glyph, static_cast<std::uint8_t>(code));
  }
  for (const auto& extra : kExtraCharacters) table.push_back(extra);
  std::sort(table.begin(), table.end());
  return table;
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t glyph) {
  return kGlyphs[glyph];
}

std::string_view cp437ToUtf8(std::uint8_t glyph) {
  static const std::array<std::string, 256> utf8 = [] {
    std::array<std::string, 256> texts;
    for (int code = 0; code < 256; ++code) texts[code] = encodeUtf8(kGlyphs[code]);
    return texts;
  }();
  return utf8[glyph];
}

std::optional<std::uint8_t> unicodeToCp437(char32_t character) {
  static const ReverseTable table = buildReverseTable();
  const auto found =
      std::lower_bound(table.begin(), table.end(), character,
                       [](const auto& entry, char32_t c) { return entry.first < c; });
  if (found == table.end() || found->first != character) return std::nullopt;
  return found->second;
}

}  // namespace loadcoil
