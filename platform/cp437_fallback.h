#pragma once

#include <cstdint>

namespace loadcoil {

// How a code page 437 glyph is shown where the terminal cannot show Unicode:
// a close ASCII character, and for box drawing, shades, arrows and a few
// symbols the letter of the VT100 line-drawing set that ncurses' ACS_*
// stand for ('q' for ─, 'x' for │, ...; 0 when there is none). Double lines
// fall back to single ones.
struct FallbackGlyph {
  char ascii;
  char lineDrawing;
};

FallbackGlyph cp437Fallback(std::uint8_t code);

}  // namespace loadcoil
