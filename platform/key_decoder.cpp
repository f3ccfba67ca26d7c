#include "platform/key_decoder.h"

#include "console/screen/cp437.h"
#include "platform/escape_sequences.h"

namespace loadcoil {
namespace {

// More than the introducer and parameters of any key ("[24;8" of
// Ctrl+Alt+Shift+F12 is 5 bytes); a runaway stream of parameter bytes stops
// growing there.
constexpr std::size_t kLongestSequence = 16;

KeyEvent characterKey(char32_t character) {
  const std::optional<std::uint8_t> code = unicodeToCp437(character);
  return code ? key::character(*code) : key::kUnknown;
}

// The byte classes of a control sequence: parameter and intermediate bytes
// 0x20 to 0x3F ("0" to "9", ";", "?", blank ...), then one final byte 0x40 to 0x7E.
bool isParameterByte(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3f;
}
bool isFinalByte(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7e;
}

}  // namespace

void KeyDecoder::feed(std::uint8_t byte, std::vector<KeyEvent>& keys) {
  switch (state_) {
    case State::kGround:
      ground(byte, keys);
      break;
    case State::kEscape:
      escape(byte, keys);
      break;
    case State::kSequence:
      sequence(byte, keys);
      break;
    case State::kUtf8:
      utf8Continuation(byte, keys);
      break;
  }
}

void KeyDecoder::timeout(std::vector<KeyEvent>& keys) {
  switch (state_) {
    case State::kGround:
      break;
    case State::kEscape:
      keys.push_back(key::kEscape);
      break;
    case State::kSequence:
      // Alt+Shift+O sends ESC O, the start of the SS3 sequences.
      if (source_ == KeySource::kTerminal && sequence_ == "O") {
        keys.push_back(key::alt('o'));
      } else {
        giveUpSequence(keys);
      }
      break;
    case State::kUtf8:
      keys.push_back(key::kUnknown);
      break;
  }
  state_ = State::kGround;
}

void KeyDecoder::ground(std::uint8_t byte, std::vector<KeyEvent>& keys) {
  const bool afterCarriageReturn = lineFeedEndsEnter_;
  lineFeedEndsEnter_ = false;
  const bool transcript = source_ == KeySource::kTranscript;

  if (byte == code::kEscape) {
    state_ = State::kEscape;
  } else if (byte == code::kEnter) {
    keys.push_back(key::kEnter);
    lineFeedEndsEnter_ = transcript;
  } else if (byte == code::kLineFeed && transcript) {
    if (!afterCarriageReturn) keys.push_back(key::kEnter);
  } else if (byte == code::kDelete || byte == code::kBackspace) {
    keys.push_back(key::kBackspace);
  } else if (byte < 0x80) {
    keys.push_back(key::character(byte));  // ASCII has the same codes in code page 437
  } else if (!utf8_) {
    keys.push_back(characterKey(byte));
  } else if (byte >= 0xc2 && byte <= 0xf4) {
    // A UTF-8 lead byte (0xC0 and 0xC1 only start overlong forms, above 0xF4
    // lies beyond U+10FFFF): 110xxxxx, 1110xxxx or 11110xxx say that 1, 2 or 3
    // continuation bytes follow, and the x bits start the code point.
    continuationBytesLeft_ = byte < 0xe0 ? 1 : byte < 0xf0 ? 2 : 3;
    codePoint_ = byte & (0x3f >> continuationBytesLeft_);
    // Some lead bytes allow only part of the continuation range next: the rest
    // would spell a shorter form again (overlong), a surrogate or a code point
    // beyond U+10FFFF.
    nextLow_ = byte == 0xe0 ? 0xa0 : byte == 0xf0 ? 0x90 : 0x80;
    nextHigh_ = byte == 0xed ? 0x9f : byte == 0xf4 ? 0x8f : 0xbf;
    state_ = State::kUtf8;
  } else {
    keys.push_back(key::kUnknown);
  }
}

void KeyDecoder::escape(std::uint8_t byte, std::vector<KeyEvent>& keys) {
  if (byte == '[' || byte == 'O') {
    sequence_.assign(1, static_cast<char>(byte));
    state_ = State::kSequence;
    return;
  }
  state_ = State::kGround;
  if (source_ == KeySource::kTerminal && scan::letterKey(byte) != 0) {
    keys.push_back(key::alt(byte));
    return;
  }
  keys.push_back(key::kEscape);
  ground(byte, keys);
}

void KeyDecoder::sequence(std::uint8_t byte, std::vector<KeyEvent>& keys) {
  const bool linuxFunctionPrefix = sequence_ == "[" && byte == '[';
  if ((linuxFunctionPrefix || isParameterByte(byte)) && sequence_.size() < kLongestSequence) {
    sequence_.push_back(static_cast<char>(byte));
    return;
  }
  if (isFinalByte(byte)) {
    state_ = State::kGround;
    keys.push_back(keyOfSequence(sequence_[0], std::string_view(sequence_).substr(1),
                                 static_cast<char>(byte)));
    return;
  }
  giveUpSequence(keys);
  ground(byte, keys);
}

void KeyDecoder::utf8Continuation(std::uint8_t byte, std::vector<KeyEvent>& keys) {
  if (byte < nextLow_ || byte > nextHigh_) {
    // Not 10xxxxxx, or outside what the lead byte allows: the bytes so far are
    // one key without a character, and this one starts afresh.
    state_ = State::kGround;
    keys.push_back(key::kUnknown);
    ground(byte, keys);
    return;
  }
  nextLow_ = 0x80;
  nextHigh_ = 0xbf;
  codePoint_ = (codePoint_ << 6) | (byte & 0x3f);  // six more bits
  if (--continuationBytesLeft_ == 0) {
    state_ = State::kGround;
    keys.push_back(characterKey(codePoint_));
  }
}

void KeyDecoder::giveUpSequence(std::vector<KeyEvent>& keys) {
  state_ = State::kGround;
  keys.push_back(key::kEscape);
  for (char c : sequence_) keys.push_back(key::character(static_cast<std::uint8_t>(c)));
}

}  // namespace loadcoil
