/*
 * Checks the code page 437 conversions in both directions and the literal that converts source
 * text. Known pairs pin single glyphs; a walk over the codes then shows that glyph and code lead
 * back to each other, using a small UTF-8 decoder written here so that the check does not lean on
 * the code under test. The literal tests compare whole strings, so the length counts as well as
 * the bytes.
 */
#include "console/screen/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace loadcoil {
namespace {

// Decodes one UTF-8 character that fills the whole text, or returns U+FFFF.
char32_t decodeSingleCharacter(std::string_view text) {
  if (text.empty()) return 0xFFFF;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // Any surplus or missing byte fails here, which also keeps the loop below inside the text.
  if (text.size() != length) return 0xFFFF;
  // Keeps the lead byte's payload: 5, 4 or 3 bits for 2, 3 or 4 bytes. For the bytes E2 94 82, E2
  // gives 2, then 2 * 64 + 0x14 = 0x94, then 0x94 * 64 + 2 = 0x2502.
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0xFFFF;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

TEST(Cp437Test, GlyphsOfTheCalculatorsTextsAndTheTableEdges) {
  const struct {
    std::uint8_t code;
    const char* utf8;
  } cases[] = {
      {0x00, " "}, {0x01, "☺"}, {0x07, "•"}, {0x09, "○"}, {0x0A, "◙"}, {0x0D, "♪"},
      {0x1F, "▼"}, {0x20, " "}, {0x41, "A"}, {0x7E, "~"}, {0x7F, "⌂"}, {0x80, "Ç"},
      {0x81, "ü"}, {0x84, "ä"}, {0x8E, "Ä"}, {0x94, "ö"}, {0x99, "Ö"}, {0x9A, "Ü"},
      {0x9E, "₧"}, {0xB0, "░"}, {0xB3, "│"}, {0xBA, "║"}, {0xC4, "─"}, {0xC9, "╔"},
      {0xCD, "═"}, {0xDA, "┌"}, {0xDB, "█"}, {0xDF, "▀"}, {0xE1, "ß"}, {0xE6, "µ"},
      {0xEA, "Ω"}, {0xF8, "°"}, {0xFA, "·"}, {0xFD, "²"}, {0xFE, "■"}, {0xFF, "\u00A0"},
  };
  // The code is widened to int because a std::uint8_t would be printed as a character.
  for (const auto& c : cases) EXPECT_EQ(cp437ToUtf8(c.code), c.utf8) << "code " << int(c.code);
}

TEST(Cp437Test, EveryCodeIsOneDistinctCharacterThatMapsBack) {
  std::set<char32_t> seen;
  // Starts at 1: code 0 shows as a blank like 0x20, so it would repeat a glyph and map back to
  // 0x20.
  for (int code = 1; code < 256; ++code) {
    const char32_t c = decodeSingleCharacter(cp437ToUtf8(static_cast<std::uint8_t>(code)));
    // Ends the test at once, since the checks below mean nothing without a decoded character.
    ASSERT_NE(c, 0xFFFF) << "code " << code;
    EXPECT_TRUE(seen.insert(c).second) << "code " << code << " repeats a glyph";
    EXPECT_EQ(unicodeToCp437(c), code) << "code " << code;
  }
}

TEST(Cp437Test, ReverseLookupOfControlsLookAlikesAndStrangers) {
  EXPECT_EQ(unicodeToCp437(U'\t'), 9);
  EXPECT_EQ(unicodeToCp437(U'\x03'), 3);
  EXPECT_EQ(unicodeToCp437(U'\0'), 0);
  EXPECT_EQ(unicodeToCp437(U' '), 0x20);       // not 0, which also shows as a blank
  EXPECT_EQ(unicodeToCp437(U'\u2126'), 0xEA);  // ohm sign
  EXPECT_EQ(unicodeToCp437(U'\u03BC'), 0xE6);  // Greek mu
  // Strangers give nullopt and not 0, because 0 is a valid code, the answer for U+0000 above.
  EXPECT_EQ(unicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'\u00E3'), std::nullopt);  // ã
  EXPECT_EQ(unicodeToCp437(U'\U0001F600'), std::nullopt);
}

TEST(Cp437LiteralTest, TheCalculatorsCharactersBecomeTheirSingleBytes) {
  const struct {
    std::string_view converted;
    std::uint8_t code;
  } cases[] = {
      {"ä"_cp437, 0x84},
      {"ü"_cp437, 0x81},
      {"ß"_cp437, 0xE1},
      {"Ω"_cp437, 0xEA},
      {"─"_cp437, 0xC4},
      {"│"_cp437, 0xB3},
      {"┐"_cp437, 0xBF},
      {"┌"_cp437, 0xDA},
      {"└"_cp437, 0xC0},
      {"┘"_cp437, 0xD9},
      {"├"_cp437, 0xC3},
      {"┴"_cp437, 0xC1},
      {"█"_cp437, 0xDB},
      {"║"_cp437, 0xBA},
      {"╢"_cp437, 0xB6},
      {"╨"_cp437, 0xD0},
      // Look-alikes: the ohm sign for omega, the Greek mu for the micro sign.
      {"\u2126"_cp437, 0xEA},
      {"\u03BC"_cp437, 0xE6},
      {"\t"_cp437, 0x09},
      {"~"_cp437, 0x7E},
  };
  for (const auto& c : cases) {
    // A character left as UTF-8 would have two or three bytes here and fail on its length.
    EXPECT_EQ(c.converted, std::string(1, static_cast<char>(c.code))) << "code " << int{c.code};
  }
}

TEST(Cp437LiteralTest, ConvertsAWholeTextCharacterByCharacter) {
  constexpr std::string_view converted = "Impedanz Kabel (Ω)    "_cp437;
  // Being constexpr, the text is converted during compilation. It has 22 characters but 23 bytes
  // in UTF-8, as the omega takes two, so 22 proves one byte per character.
  static_assert(converted.size() == 22);
  EXPECT_EQ(converted, std::string("Impedanz Kabel (") + '\xEA' + ")    ");
  EXPECT_EQ(""_cp437, "");
}

TEST(Cp437LiteralTest, ASingleCharacterBecomesItsByte) {
  EXPECT_EQ(U'─'_cp437, '\xC4');
  EXPECT_EQ(U'\u2126'_cp437, '\xEA');
  EXPECT_EQ(U'A'_cp437, 'A');
}

}  // namespace
}  // namespace loadcoil
