#include "platform/escape_sequences.h"

namespace loadcoil {
namespace {

constexpr int kAnyNumber = -1;
constexpr char kEitherIntroducer = '*';

struct Sequence {
  char introducer;
  int number;  // the first parameter, for the keys that end in "~"
  char final;
  KeyEvent key;
};

// What xterm, tmux, screen, rxvt and the Linux console send. Modifier
// parameters ("1;5" for Ctrl) are ignored: Ctrl+Left is Left.
constexpr Sequence kSequences[] = {
    // Cursor keys, ESC [ in normal and ESC O in application cursor mode.
    {kEitherIntroducer, kAnyNumber, 'A', key::kUp},
    {kEitherIntroducer, kAnyNumber, 'B', key::kDown},
    {kEitherIntroducer, kAnyNumber, 'C', key::kRight},
    {kEitherIntroducer, kAnyNumber, 'D', key::kLeft},
    {kEitherIntroducer, kAnyNumber, 'H', key::kHome},
    {kEitherIntroducer, kAnyNumber, 'F', key::kEnd},
    // rxvt's shifted (ESC [) and control (ESC O) cursor keys.
    {kEitherIntroducer, kAnyNumber, 'a', key::kUp},
    {kEitherIntroducer, kAnyNumber, 'b', key::kDown},
    {kEitherIntroducer, kAnyNumber, 'c', key::kRight},
    {kEitherIntroducer, kAnyNumber, 'd', key::kLeft},
    // F1 to F4: ESC O P ... S, with modifiers ESC [ 1 ; 2 P ... S.
    {kEitherIntroducer, kAnyNumber, 'P', key::function(1)},
    {kEitherIntroducer, kAnyNumber, 'Q', key::function(2)},
    {kEitherIntroducer, kAnyNumber, 'R', key::function(3)},
    {kEitherIntroducer, kAnyNumber, 'S', key::function(4)},
    {'[', kAnyNumber, 'Z', key::kShiftTab},
    // The editing block, ESC [ n ~ (1/7 Home and 4/8 End on rxvt and the Linux console).
    {'[', 1, '~', key::kHome},
    {'[', 2, '~', key::kInsert},
    {'[', 3, '~', key::kDelete},
    {'[', 4, '~', key::kEnd},
    {'[', 5, '~', key::kPageUp},
    {'[', 6, '~', key::kPageDown},
    {'[', 7, '~', key::kHome},
    {'[', 8, '~', key::kEnd},
    // Function keys, ESC [ n ~ (11 to 15 are F1 to F5 on rxvt).
    {'[', 11, '~', key::function(1)},
    {'[', 12, '~', key::function(2)},
    {'[', 13, '~', key::function(3)},
    {'[', 14, '~', key::function(4)},
    {'[', 15, '~', key::function(5)},
    {'[', 17, '~', key::function(6)},
    {'[', 18, '~', key::function(7)},
    {'[', 19, '~', key::function(8)},
    {'[', 20, '~', key::function(9)},
    {'[', 21, '~', key::function(10)},
    {'[', 23, '~', key::function(11)},
    {'[', 24, '~', key::function(12)},
    // The numeric keypad in application mode: Enter and ESC O j ... y for "*" to "9".
    {'O', kAnyNumber, 'M', key::kEnter},
};

// The Linux console's F1 to F5: ESC [ [ A ... E.
KeyEvent linuxFunctionKey(char final) {
  if (final >= 'A' && final <= 'E') return key::function(final - 'A' + 1);
  return key::kUnknown;
}

// The first parameter of a sequence: its leading decimal digits, or 0 without any.
int firstNumber(std::string_view parameters) {
  int number = 0;
  for (char c : parameters) {
    // Beyond 1000 no key matches; stopping there keeps the int from overflowing.
    if (c < '0' || c > '9' || number > 1000) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

KeyEvent keyOfSequence(char introducer, std::string_view parameters, char final) {
  if (introducer == '[' && parameters == "[") return linuxFunctionKey(final);
  // The keypad's "*" to "9" (0x2A to 0x39) come as ESC O j to ESC O y, 0x40 higher.
  if (introducer == 'O' && final >= 'j' && final <= 'y') {
    return key::character(static_cast<std::uint8_t>(final - 0x40));
  }
  const int number = firstNumber(parameters);
  for (const Sequence& s : kSequences) {
    const bool introducerMatches = s.introducer == kEitherIntroducer || s.introducer == introducer;
    const bool numberMatches = s.number == kAnyNumber || s.number == number;
    if (introducerMatches && numberMatches && s.final == final) return s.key;
  }
  return key::kUnknown;
}

}  // namespace loadcoil
