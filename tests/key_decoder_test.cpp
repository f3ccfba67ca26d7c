#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"

namespace loadcoil {

void PrintTo(const KeyEvent& key, std::ostream* out) {
  *out << "{" << int(key.character) << ", " << int(key.scanCode) << "}";
}

namespace {

using Keys = std::vector<KeyEvent>;

constexpr KeyEvent ch(std::uint8_t code) {
  return {code, 0};
}
constexpr KeyEvent scan(std::uint8_t code) {
  return {0, code};
}

// Feeds the bytes one at a time, then tells the decoder that nothing followed.
Keys decode(KeySource source, std::string_view bytes, bool utf8 = true) {
  KeyDecoder decoder(source, utf8);
  Keys keys;
  for (char byte : bytes) decoder.feed(static_cast<std::uint8_t>(byte), keys);
  decoder.timeout(keys);
  return keys;
}

struct Case {
  std::string_view bytes;
  Keys keys;
};

// What both sources agree on.
const Case kCommonCases[] = {
    {"a7 ", {ch('a'), ch('7'), ch(' ')}},
    {"\r", {pc::kEnter}},
    {"\x7f", {pc::kBackspace}},
    {"\b", {pc::kBackspace}},
    {"\x03\x1a\x1c\t", {ch(3), ch(26), ch(28), ch(9)}},
    // UTF-8 to code page 437; a character the code page lacks has no code.
    {"ä", {ch(0x84)}},
    {"Ω", {ch(0xea)}},
    {"ß", {ch(0xe1)}},
    {"│", {ch(0xb3)}},
    {"€1", {pc::kUnknown, ch('1')}},
    // Broken UTF-8: a lone continuation byte, a lead byte cut short.
    {"\x80", {pc::kUnknown}},
    {"\xc3"
     "a",
     {pc::kUnknown, ch('a')}},
    {"\xe2\x94", {pc::kUnknown}},
    // Overlong forms, surrogates and code points past U+10FFFF are no
    // characters: never the ASCII key they would spell, and every byte that
    // cannot continue the sequence counts on its own.
    {"\xe0\x81\x81", {pc::kUnknown, pc::kUnknown, pc::kUnknown}},
    {"\xf0\x80\x81\x81", {pc::kUnknown, pc::kUnknown, pc::kUnknown, pc::kUnknown}},
    {"\xc1\x81\xc0\x80", {pc::kUnknown, pc::kUnknown, pc::kUnknown, pc::kUnknown}},
    {"\xe0\x9f\xbf"
     "a",
     {pc::kUnknown, pc::kUnknown, pc::kUnknown, ch('a')}},
    {"\xed\xa0\x80", {pc::kUnknown, pc::kUnknown, pc::kUnknown}},
    {"\xf4\x90\x80\x80", {pc::kUnknown, pc::kUnknown, pc::kUnknown, pc::kUnknown}},
    {"\xf5\x81\x81\x81", {pc::kUnknown, pc::kUnknown, pc::kUnknown, pc::kUnknown}},
    // The lowest three-byte form and the edges of what the lead bytes allow.
    {"\xe0\xa0\x80\xed\x9f\xbf\xf4\x8f\xbf\xbf", {pc::kUnknown, pc::kUnknown, pc::kUnknown}},
    {"\xe2\x94\x82\xf0\x9f\x98\x80", {ch(0xb3), pc::kUnknown}},
    // Cursor keys in normal and in application mode, with a Ctrl modifier.
    {"\x1b[A\x1b[B\x1b[C\x1b[D", {scan(72), scan(80), scan(77), scan(75)}},
    {"\x1bOA\x1bOB\x1bOC\x1bOD", {scan(72), scan(80), scan(77), scan(75)}},
    {"\x1b[1;5D", {scan(75)}},
    // Home and End in their variants.
    {"\x1b[H\x1bOH\x1b[1~\x1b[7~", {scan(71), scan(71), scan(71), scan(71)}},
    {"\x1b[F\x1bOF\x1b[4~\x1b[8~", {scan(79), scan(79), scan(79), scan(79)}},
    {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {scan(73), scan(81), scan(82), scan(83)}},
    // F1 to F12 as xterm sends them, and F1 of rxvt and of the Linux console.
    {"\x1bOP\x1bOQ\x1bOR\x1bOS", {scan(59), scan(60), scan(61), scan(62)}},
    {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {scan(63), scan(64), scan(65), scan(66), scan(67), scan(68)}},
    {"\x1b[23~\x1b[24~", {scan(133), scan(134)}},
    {"\x1b[11~\x1b[[A\x1b[[E", {scan(59), scan(59), scan(63)}},
    // An unknown sequence is one key without a character.
    {"\x1b[99~x", {pc::kUnknown, ch('x')}},
    // A sequence broken off by a byte that cannot be part of it.
    {"\x1b[1\r", {pc::kEscape, ch('['), ch('1'), pc::kEnter}},
    // ESC with nothing after it, and twice.
    {"\x1b", {pc::kEscape}},
    {"\x1b\x1b[A", {pc::kEscape, scan(72)}},
};

TEST(KeyDecoderTest, DecodesCharactersAndSequencesFromBothSources) {
  for (KeySource source : {KeySource::kTerminal, KeySource::kTranscript}) {
    for (const Case& c : kCommonCases) {
      EXPECT_EQ(decode(source, c.bytes), c.keys)
          << "bytes \"" << c.bytes << "\" from the "
          << (source == KeySource::kTerminal ? "terminal" : "transcript");
    }
  }
}

TEST(KeyDecoderTest, TerminalReadsEscapeAndLetterAsAltLetter) {
  const Case cases[] = {
      {"\x1bq\x1bp", {scan(16), scan(25)}},
      {"\x1b"
       "a\x1bl",
       {scan(30), scan(38)}},
      {"\x1bz\x1bm", {scan(44), scan(50)}},
      {"\x1bQ", {scan(16)}},
      // Alt+Shift+O sends ESC O and nothing else.
      {"\x1bO", {scan(24)}},
      // Not a letter: Esc, then the key.
      {"\x1b"
       "1",
       {pc::kEscape, ch('1')}},
      // Line feed is Ctrl-J.
      {"\n", {ch(10)}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(KeySource::kTerminal, c.bytes), c.keys) << c.bytes;
}

TEST(KeyDecoderTest, TranscriptReadsEscapeAndLetterAsTwoKeysAndEveryLineEndAsEnter) {
  const Case cases[] = {
      {"\x1bq", {pc::kEscape, ch('q')}},
      {"\x1bO", {pc::kEscape, ch('O')}},
      {"1\n2\r\n3\r4", {ch('1'), pc::kEnter, ch('2'), pc::kEnter, ch('3'), pc::kEnter, ch('4')}},
      {"\n\n\r\r", {pc::kEnter, pc::kEnter, pc::kEnter, pc::kEnter}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode(KeySource::kTranscript, c.bytes), c.keys) << c.bytes;
  }
}

TEST(KeyDecoderTest, SaysIncompleteUntilTheKeyIsWholeOrTimeRunsOut) {
  KeyDecoder decoder(KeySource::kTerminal);
  Keys keys;
  for (char byte : std::string_view("\x1b[24")) {
    decoder.feed(static_cast<std::uint8_t>(byte), keys);
    EXPECT_TRUE(decoder.incomplete());
  }
  decoder.feed('~', keys);
  EXPECT_FALSE(decoder.incomplete());
  EXPECT_EQ(keys, Keys{scan(134)});

  keys.clear();
  decoder.feed(0x1b, keys);
  EXPECT_TRUE(keys.empty());
  decoder.timeout(keys);
  EXPECT_FALSE(decoder.incomplete());
  EXPECT_EQ(keys, Keys{pc::kEscape});

  // The rest of a UTF-8 character that never comes.
  keys.clear();
  decoder.feed(0xc3, keys);
  EXPECT_TRUE(decoder.incomplete());
  decoder.timeout(keys);
  EXPECT_EQ(keys, Keys{pc::kUnknown});
}

TEST(KeyDecoderTest, TakesBytesAsLatin1WhereTheLocaleIsNotUtf8) {
  EXPECT_EQ(decode(KeySource::kTerminal,
                   "\xe4\xdf"
                   "a",
                   false),
            (Keys{ch(0x84), ch(0xe1), ch('a')}));
}

}  // namespace
}  // namespace loadcoil
