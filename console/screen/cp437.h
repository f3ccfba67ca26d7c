#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace loadcoil {

// The Unicode character of a code page 437 glyph; code 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t glyph);

// The UTF-8 text of a code page 437 glyph; code 0 shows as a blank.
std::string_view cp437ToUtf8(std::uint8_t glyph);

// The code page 437 code of a Unicode character, if the code page has it.
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

}  // namespace loadcoil
