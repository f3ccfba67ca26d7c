#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/keyboard/keys.h"

namespace loadcoil {

// Where the bytes come from settles what a terminal leaves ambiguous.
enum class KeySource {
  // A terminal in raw mode: ESC and a letter arriving together are Alt and
  // that letter; "\r" is Enter and "\n" is Ctrl-J (10).
  kTerminal,
  // A pipe or a file: ESC before anything but "[" or "O" is Esc, and "\n",
  // "\r\n" and "\r" are Enter.
  kTranscript,
};

// Turns the bytes a keyboard sends into key events, one byte at a time.
// Characters become code page 437 codes (UTF-8 decoded; one the code page
// lacks is a key without a character), 127 and 8 are Backspace, escape
// sequences are the keys they stand for. It reads no clock: while
// incomplete() is true it waits for more bytes, and the caller calls
// timeout() when none came within the escape delay or the input ended.
class KeyDecoder {
 public:
  // Without `utf8` the input is taken as ISO 8859-1, one byte per character.
  explicit KeyDecoder(KeySource source, bool utf8 = true) : source_(source), utf8_(utf8) {}

  // Appends the keys this byte completes; none while a sequence is unfinished.
  void feed(std::uint8_t byte, std::vector<KeyEvent>& keys);

  bool incomplete() const { return state_ != State::kGround; }

  // Nothing followed in time: the unfinished sequence becomes keys.
  void timeout(std::vector<KeyEvent>& keys);

 private:
  enum class State { kGround, kEscape, kSequence, kUtf8 };

  void ground(std::uint8_t byte, std::vector<KeyEvent>& keys);
  void escape(std::uint8_t byte, std::vector<KeyEvent>& keys);
  void sequence(std::uint8_t byte, std::vector<KeyEvent>& keys);
  void utf8Continuation(std::uint8_t byte, std::vector<KeyEvent>& keys);
  // An unfinished escape sequence counts as Esc followed by its bytes as typed.
  void giveUpSequence(std::vector<KeyEvent>& keys);

  KeySource source_;
  bool utf8_;
  State state_ = State::kGround;
  std::string sequence_;  // introducer and parameters after ESC
  char32_t codePoint_ = 0;
  int continuationBytesLeft_ = 0;
  std::uint8_t nextLow_ = 0x80;  // the range the next continuation byte must lie in
  std::uint8_t nextHigh_ = 0xbf;
  bool lineFeedEndsEnter_ = false;  // a "\n" right after "\r" belongs to it
};

}  // namespace loadcoil
