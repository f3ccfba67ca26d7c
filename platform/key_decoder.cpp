#include "platform/key_decoder.h"

#include "console/screen/cp437.h"
#include "platform/escape_sequences.h"
#include "platform/pc_keys.h"

namespace loadcoil {
namespace {

constexpr std::uint8_t kEsc = 0x1b;
constexpr std::size_t kLongestSequence = 16;

KeyEvent characterKey(char32_t character) {
  const std::optional<std::uint8_t> code = unicodeToCp437(character);
  return code ? KeyEvent{*code, 0} : pc::kUnknown;
}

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
      keys.push_back(pc::kEscape);
      break;
    case State::kSequence:
      // Alt+Shift+O sends ESC O, the start of the SS3 sequences.
      if (source_ == KeySource::kTerminal && sequence_ == "O") {
        keys.push_back(pc::noCharacter(pc::letterScanCode('o')));
      } else {
        giveUpSequence(keys);
      }
      break;
    case State::kUtf8:
      keys.push_back(pc::kUnknown);
      break;
  }
  state_ = State::kGround;
}

void KeyDecoder::ground(std::uint8_t byte, std::vector<KeyEvent>& keys) {
  const bool afterCarriageReturn = lineFeedEndsEnter_;
  lineFeedEndsEnter_ = false;
  const bool transcript = source_ == KeySource::kTranscript;

  if (byte == kEsc) {
    state_ = State::kEscape;
  } else if (byte == '\r') {
    keys.push_back(pc::kEnter);
    lineFeedEndsEnter_ = transcript;
  } else if (byte == '\n' && transcript) {
    if (!afterCarriageReturn) keys.push_back(pc::kEnter);
  } else if (byte == 0x7f || byte == 0x08) {
    keys.push_back(pc::kBackspace);
  } else if (byte < 0x80) {
    keys.push_back({byte, 0});
  } else if (!utf8_) {
    keys.push_back(characterKey(byte));
  } else if (byte >= 0xc2 && byte <= 0xf4) {
    // A UTF-8 lead byte: its high bits say how many continuation bytes follow.
    continuationBytesLeft_ = byte < 0xe0 ? 1 : byte < 0xf0 ? 2 : 3;
    codePoint_ = byte & (0x3f >> continuationBytesLeft_);
    // Some lead bytes allow only part of the continuation range next: the rest
    // would spell a shorter form again (overlong), a surrogate or a code point
    // beyond U+10FFFF.
    nextLow_ = byte == 0xe0 ? 0xa0 : byte == 0xf0 ? 0x90 : 0x80;
    nextHigh_ = byte == 0xed ? 0x9f : byte == 0xf4 ? 0x8f : 0xbf;
    state_ = State::kUtf8;
  } else {
    keys.push_back(pc::kUnknown);
  }
}

void KeyDecoder::escape(std::uint8_t byte, std::vector<KeyEvent>& keys) {
  if (byte == '[' || byte == 'O') {
    sequence_.assign(1, static_cast<char>(byte));
    state_ = State::kSequence;
    return;
  }
  state_ = State::kGround;
  const std::uint8_t letterScan = pc::letterScanCode(byte);
  if (source_ == KeySource::kTerminal && letterScan != 0) {
    keys.push_back(pc::noCharacter(letterScan));
    return;
  }
  keys.push_back(pc::kEscape);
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
    // The bytes so far are one key without a character; this one starts afresh.
    state_ = State::kGround;
    keys.push_back(pc::kUnknown);
    ground(byte, keys);
    return;
  }
  nextLow_ = 0x80;
  nextHigh_ = 0xbf;
  codePoint_ = (codePoint_ << 6) | (byte & 0x3f);
  if (--continuationBytesLeft_ == 0) {
    state_ = State::kGround;
    keys.push_back(characterKey(codePoint_));
  }
}

void KeyDecoder::giveUpSequence(std::vector<KeyEvent>& keys) {
  state_ = State::kGround;
  keys.push_back(pc::kEscape);
  for (char c : sequence_) keys.push_back({static_cast<std::uint8_t>(c), 0});
}

}  // namespace loadcoil
