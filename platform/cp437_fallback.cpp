#include "platform/cp437_fallback.h"

#include <string_view>

namespace loadcoil {
namespace {

// ASCII look-alikes of the glyphs 0x00 to 0x1F (☺ ☻ ♥ ... ▲ ▼) and 0x80 to 0xFF (Ç ü é ... ■ and
// the no-break space), in code order.
constexpr std::string_view kAsciiLow =
    " oo******oomfdd*"
    "><|!PS_|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "asGpSsutFOOd8fen"
    "=+><||/~o..vn2# ";
static_assert(kAsciiLow.size() == 0x20 && kAsciiHigh.size() == 0x80);

// Line-drawing letters of the shades, box drawing and blocks 0xB0 to 0xDF.
constexpr std::string_view kLineDrawingBoxes =
    "aaaxuuukkuxkjjjk"
    "mvwtqnttmlvwtqnv"
    "vwwmmllnnjl00000";
static_assert(kLineDrawingBoxes.size() == 0x30);

char lineDrawingOf(std::uint8_t code) {
  if (code >= 0xb0 && code <= 0xdf) return kLineDrawingBoxes[code - 0xb0];
  switch (code) {
    case 0x18:
      return '-';  // ↑
    case 0x19:
      return '.';  // ↓
    case 0x1a:
      return '+';  // →
    case 0x1b:
      return ',';  // ←
    case 0xe3:
      return '{';  // π
    case 0xf1:
      return 'g';  // ±
    case 0xf2:
      return 'z';  // ≥
    case 0xf3:
      return 'y';  // ≤
    case 0xf8:
      return 'f';  // °
    case 0xf9:
      return '~';  // ∙
    default:
      return 0;
  }
}

char asciiOf(std::uint8_t code) {
  if (code < 0x20) return kAsciiLow[code];
  if (code == 0x7f) return '^';  // ⌂
  if (code < 0x80) return static_cast<char>(code);
  return kAsciiHigh[code - 0x80];
}

}  // namespace

FallbackGlyph cp437Fallback(std::uint8_t code) {
  return {asciiOf(code), lineDrawingOf(code)};
}

}  // namespace loadcoil
