// Any byte stream decodes without a crash, whatever the source, the locale
// and wherever the escape delay runs out. A stream without escape sequences
// decodes as a reference decoder that reads whole sequences does, so that
// no broken, overlong or otherwise malformed UTF-8 ever gives a character.
#include <cstdint>
#include <optional>
#include <vector>

#include "console/screen/cp437.h"
#include "fuzz_check.h"
#include "platform/key_decoder.h"

namespace {

using loadcoil::KeyDecoder;
using loadcoil::KeyEvent;
using loadcoil::KeySource;
using loadcoil::fuzz::check;

constexpr std::uint8_t kEsc = 0x1b;

// The ASCII key a plain byte gives, or nothing for a byte that gives none.
std::optional<std::uint8_t> asciiKeyOf(std::uint8_t byte, std::uint8_t previous, KeySource source) {
  if (byte == 0 || byte >= 0x80) return std::nullopt;
  if (byte == 0x7f || byte == 0x08) return 8;  // Backspace
  if (byte == '\n' && source == KeySource::kTranscript) {
    if (previous == '\r') return std::nullopt;  // part of the Enter before it
    return '\r';
  }
  return byte;
}

// A character key as the code page has it, or a key without a character.
KeyEvent characterKey(char32_t c) {
  const auto code = loadcoil::unicodeToCp437(c);
  return code ? KeyEvent{*code, 0} : KeyEvent{0, 0};
}

// The keys of a stream without ESC, decoded by whole sequences. In UTF-8 a
// sequence that is cut short, overlong, a surrogate or past U+10FFFF gives
// one key without a character for its longest well-formed beginning, and
// the byte that broke it starts afresh; so no malformed bytes give a character.
std::vector<KeyEvent> referenceKeys(const std::uint8_t* bytes, std::size_t count, KeySource source,
                                    bool utf8) {
  std::vector<KeyEvent> keys;
  for (std::size_t i = 0; i < count;) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      const std::uint8_t previous = i > 0 ? bytes[i - 1] : 0;
      if (const auto key = asciiKeyOf(lead, previous, source)) {
        keys.push_back({*key, 0});
      } else if (lead == 0) {
        keys.push_back({0, 0});
      }
      ++i;
      continue;
    }
    if (!utf8) {
      keys.push_back(characterKey(lead));
      ++i;
      continue;
    }
    // Well-formed UTF-8 after Unicode's table 3-7: the lead byte, the range
    // of the byte after it, and the length.
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) length = 2;
    if (lead >= 0xe0 && lead <= 0xef) length = 3;
    if (lead >= 0xf0 && lead <= 0xf4) length = 4;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
    std::size_t taken = 1;
    char32_t c = lead & (0x7f >> length);
    while (length != 0 && taken < length && i + taken < count) {
      const std::uint8_t next = bytes[i + taken];
      if (next < (taken == 1 ? low : 0x80) || next > (taken == 1 ? high : 0xbf)) break;
      c = (c << 6) | (next & 0x3f);
      ++taken;
    }
    keys.push_back(length != 0 && taken == length ? characterKey(c) : KeyEvent{0, 0});
    i += taken;
  }
  return keys;
}

}  // namespace

// The first byte chooses the source, the locale and how often the escape
// delay runs out; the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t setup = data[0];
  const KeySource source = setup & 1 ? KeySource::kTranscript : KeySource::kTerminal;
  const bool utf8 = (setup & 2) == 0;
  const std::size_t timeoutEvery = setup >> 2;  // 0: only at the end
  const std::uint8_t* bytes = data + 1;
  const std::size_t count = size - 1;

  KeyDecoder decoder(source, utf8);
  std::vector<KeyEvent> keys;
  bool timedOutInside = false;
  for (std::size_t i = 0; i < count; ++i) {
    decoder.feed(bytes[i], keys);
    if (timeoutEvery != 0 && (i + 1) % timeoutEvery == 0 && decoder.incomplete()) {
      decoder.timeout(keys);
      timedOutInside = true;
    }
  }
  decoder.timeout(keys);
  check(!decoder.incomplete(), "the time-out completes every key");
  check(keys.size() <= count, "no byte gives more than one key");

  bool anyEscape = false;
  for (std::size_t i = 0; i < count; ++i) anyEscape = anyEscape || bytes[i] == kEsc;
  // A time-out inside a UTF-8 sequence cuts it short where the reference cannot see.
  if (anyEscape || (utf8 && timedOutInside)) return 0;
  check(keys == referenceKeys(bytes, count, source, utf8),
        "a stream without escape sequences decodes as the reference decodes it");
  return 0;
}
