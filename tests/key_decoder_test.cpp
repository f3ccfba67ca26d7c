#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard/keys.h"
#include "support/printers.h"

namespace loadcoil {
namespace {

using Keys = std::vector<KeyEvent>;

using key::alt;
using key::function;
constexpr auto ch = key::character;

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
    {"\r", {key::kEnter}},
    {"\x7f", {key::kBackspace}},
    {"\b", {key::kBackspace}},
    {"\x03\x1a\x1c\t", {ch(3), ch(26), ch(28), ch(9)}},
    // UTF-8 to code page 437; a character the code page lacks has no code.
    {"ä", {ch(0x84)}},
    {"Ω", {ch(0xea)}},
    {"ß", {ch(0xe1)}},
    {"│", {ch(0xb3)}},
    {"€1", {key::kUnknown, ch('1')}},
    // Broken UTF-8: a lone continuation byte, a lead byte cut short.
    {"\x80", {key::kUnknown}},
    {"\xc3"
     "a",
     {key::kUnknown, ch('a')}},
    {"\xe2\x94", {key::kUnknown}},
    // Overlong forms, surrogates and code points past U+10FFFF are no
    // characters: never the ASCII key they would spell, and every byte that
    // cannot continue the sequence counts on its own.
    {"\xe0\x81\x81", {key::kUnknown, key::kUnknown, key::kUnknown}},
    {"\xf0\x80\x81\x81", {key::kUnknown, key::kUnknown, key::kUnknown, key::kUnknown}},
    {"\xc1\x81\xc0\x80", {key::kUnknown, key::kUnknown, key::kUnknown, key::kUnknown}},
    {"\xe0\x9f\xbf"
     "a",
     {key::kUnknown, key::kUnknown, key::kUnknown, ch('a')}},
    {"\xed\xa0\x80", {key::kUnknown, key::kUnknown, key::kUnknown}},
    {"\xf4\x90\x80\x80", {key::kUnknown, key::kUnknown, key::kUnknown, key::kUnknown}},
    {"\xf5\x81\x81\x81", {key::kUnknown, key::kUnknown, key::kUnknown, key::kUnknown}},
    // The lowest three-byte form and the edges of what the lead bytes allow.
    {"\xe0\xa0\x80\xed\x9f\xbf\xf4\x8f\xbf\xbf", {key::kUnknown, key::kUnknown, key::kUnknown}},
    {"\xe2\x94\x82\xf0\x9f\x98\x80", {ch(0xb3), key::kUnknown}},
    // Cursor keys in normal and in application mode, with a Ctrl modifier.
    {"\x1b[A\x1b[B\x1b[C\x1b[D", {key::kUp, key::kDown, key::kRight, key::kLeft}},
    {"\x1bOA\x1bOB\x1bOC\x1bOD", {key::kUp, key::kDown, key::kRight, key::kLeft}},
    {"\x1b[1;5D", {key::kLeft}},
    // Home and End in their variants.
    {"\x1b[H\x1bOH\x1b[1~\x1b[7~", {key::kHome, key::kHome, key::kHome, key::kHome}},
    {"\x1b[F\x1bOF\x1b[4~\x1b[8~", {key::kEnd, key::kEnd, key::kEnd, key::kEnd}},
    {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {key::kPageUp, key::kPageDown, key::kInsert, key::kDelete}},
    // F1 to F12 as xterm sends them, and F1 of rxvt and of the Linux console.
    {"\x1bOP\x1bOQ\x1bOR\x1bOS", {function(1), function(2), function(3), function(4)}},
    {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {function(5), function(6), function(7), function(8), function(9), function(10)}},
    {"\x1b[23~\x1b[24~", {function(11), function(12)}},
    {"\x1b[11~\x1b[[A\x1b[[E", {function(1), function(1), function(5)}},
    // An unknown sequence is one key without a character.
    {"\x1b[99~x", {key::kUnknown, ch('x')}},
    // A sequence broken off by a byte that cannot be part of it.
    {"\x1b[1\r", {key::kEscape, ch('['), ch('1'), key::kEnter}},
    // ESC with nothing after it, and twice.
    {"\x1b", {key::kEscape}},
    {"\x1b\x1b[A", {key::kEscape, key::kUp}},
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
      {"\x1bq\x1bp", {alt('q'), alt('p')}},
      {"\x1b"
       "a\x1bl",
       {alt('a'), alt('l')}},
      {"\x1bz\x1bm", {alt('z'), alt('m')}},
      {"\x1bQ", {alt('q')}},
      // Alt+Shift+O sends ESC O and nothing else.
      {"\x1bO", {alt('o')}},
      // Not a letter: Esc, then the key.
      {"\x1b"
       "1",
       {key::kEscape, ch('1')}},
      // Line feed is Ctrl-J.
      {"\n", {ch(10)}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(KeySource::kTerminal, c.bytes), c.keys) << c.bytes;
}

TEST(KeyDecoderTest, TranscriptReadsEscapeAndLetterAsTwoKeysAndEveryLineEndAsEnter) {
  const Case cases[] = {
      {"\x1bq", {key::kEscape, ch('q')}},
      {"\x1bO", {key::kEscape, ch('O')}},
      {"1\n2\r\n3\r4", {ch('1'), key::kEnter, ch('2'), key::kEnter, ch('3'), key::kEnter, ch('4')}},
      {"\n\n\r\r", {key::kEnter, key::kEnter, key::kEnter, key::kEnter}},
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
  EXPECT_EQ(keys, Keys{function(12)});

  keys.clear();
  decoder.feed(0x1b, keys);
  EXPECT_TRUE(keys.empty());
  decoder.timeout(keys);
  EXPECT_FALSE(decoder.incomplete());
  EXPECT_EQ(keys, Keys{key::kEscape});

  // The rest of a UTF-8 character that never comes.
  keys.clear();
  decoder.feed(0xc3, keys);
  EXPECT_TRUE(decoder.incomplete());
  decoder.timeout(keys);
  EXPECT_EQ(keys, Keys{key::kUnknown});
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
