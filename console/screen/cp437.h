#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace loadcoil {

// The glyph of every code page 437 code as a Unicode character. Code 0 is an
// empty cell and shows as a blank; 0xFF is the no-break space.
inline constexpr std::array<char32_t, 256> kCp437Glyphs = {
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

// Other characters that stand for a code: look-alikes of the Greek glyphs
// (the ohm sign for omega, the Greek mu for the micro sign, beta for sharp s).
inline constexpr std::pair<char32_t, std::uint8_t> kCp437LookAlikes[] = {
    {U'\u2126', 0xEA}, {U'\u03BC', 0xE6}, {U'\u03B2', 0xE1}};

// The Unicode character of a code page 437 glyph; code 0 shows as a blank.
constexpr char32_t cp437ToUnicode(std::uint8_t glyph) {
  return kCp437Glyphs[glyph];
}

// The UTF-8 text of a code page 437 glyph; code 0 shows as a blank.
std::string_view cp437ToUtf8(std::uint8_t glyph);

// The code page 437 code of a Unicode character, if the code page has it.
// The ASCII characters, controls included, are their own codes (so keyboard
// input of Tab or Ctrl-C maps back); the glyphs of 0x01 to 0x1F and 0x7F
// stand for those codes too.
constexpr std::optional<std::uint8_t> unicodeToCp437(char32_t character) {
  if (character < 0x80) return static_cast<std::uint8_t>(character);
  for (int code = 1; code < 256; ++code) {
    if (kCp437Glyphs[code] == character) return static_cast<std::uint8_t>(code);
  }
  for (const auto& [lookAlike, code] : kCp437LookAlikes) {
    if (lookAlike == character) return code;
  }
  return std::nullopt;
}

namespace cp437_literal {

// A string literal as a template argument, so that its text can be
// converted while compiling.
template <std::size_t N>
struct Source {
  char text[N];
  constexpr Source(const char (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
  }
};

// The converted bytes: never more than the UTF-8 text had.
template <std::size_t N>
struct Bytes {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

// Not constexpr: reaching one of these while compiling stops the compile, and
// the compiler names the function in its message.
void characterNotInCodePage437();
void malformedUtf8();

template <std::size_t N>
consteval Bytes<N> convert(const Source<N>& source) {
  Bytes<N> out;
  const std::size_t length = N - 1;  // without the terminating 0
  for (std::size_t i = 0; i < length;) {
    const auto lead = static_cast<unsigned char>(source.text[i++]);
    // 0xxxxxxx stands alone; 110xxxxx, 1110xxxx and 11110xxx start 2, 3 and 4 bytes.
    const int more = lead < 0x80                   ? 0
                     : lead >= 0xC2 && lead < 0xE0 ? 1
                     : lead >= 0xE0 && lead < 0xF0 ? 2
                     : lead >= 0xF0 && lead < 0xF5 ? 3
                                                   : -1;
    if (more < 0 || i + more > length) malformedUtf8();
    char32_t character = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
      const auto next = static_cast<unsigned char>(source.text[i++]);
      if ((next & 0xC0) != 0x80) malformedUtf8();  // not 10xxxxxx
      character = (character << 6) | (next & 0x3F);
    }
    // The smallest character that needs 3 or 4 bytes; below it the form is overlong.
    if ((more == 2 && character < 0x800) || (more == 3 && character < 0x10000)) malformedUtf8();
    const std::optional<std::uint8_t> code = unicodeToCp437(character);
    if (!code) characterNotInCodePage437();
    out.bytes[out.size++] = static_cast<char>(*code);
  }
  return out;
}

template <Source S>
inline constexpr Bytes<sizeof S.text> kConverted = convert(S);

}  // namespace cp437_literal

// A screen text written in the source as UTF-8, as code page 437 bytes:
// "Länge"_cp437 is the five bytes 'L', 0x84, 'n', 'g', 'e'. Converted while
// compiling; a character the code page lacks, or a byte that is not UTF-8
// (a code page 437 byte written as "\x84" into the literal), does not compile.
template <cp437_literal::Source S>
consteval std::string_view operator""_cp437() {
  const auto& converted = cp437_literal::kConverted<S>;
  return {converted.bytes.data(), converted.size};
}

// One character as its code page 437 byte: U'─'_cp437 is 0xC4. A character
// the code page lacks does not compile.
consteval char operator""_cp437(char32_t character) {
  const std::optional<std::uint8_t> code = unicodeToCp437(character);
  if (!code) cp437_literal::characterNotInCodePage437();
  return static_cast<char>(*code);
}

}  // namespace loadcoil
