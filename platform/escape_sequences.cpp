#include "platform/escape_sequences.h"

#include "platform/pc_keys.h"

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

using pc::functionKey;
using pc::noCharacter;

// What xterm, tmux, screen, rxvt and the Linux console send. Modifier
// parameters ("1;5" for Ctrl) are ignored: Ctrl+Left is Left.
constexpr Sequence kSequences[] = {
    // Cursor keys, ESC [ in normal and ESC O in application cursor mode.
    {kEitherIntroducer, kAnyNumber, 'A', noCharacter(pc::kUp)},
    {kEitherIntroducer, kAnyNumber, 'B', noCharacter(pc::kDown)},
    {kEitherIntroducer, kAnyNumber, 'C', noCharacter(pc::kRight)},
    {kEitherIntroducer, kAnyNumber, 'D', noCharacter(pc::kLeft)},
    {kEitherIntroducer, kAnyNumber, 'H', noCharacter(pc::kHome)},
    {kEitherIntroducer, kAnyNumber, 'F', noCharacter(pc::kEnd)},
    // rxvt's shifted (ESC [) and control (ESC O) cursor keys.
    {kEitherIntroducer, kAnyNumber, 'a', noCharacter(pc::kUp)},
    {kEitherIntroducer, kAnyNumber, 'b', noCharacter(pc::kDown)},
    {kEitherIntroducer, kAnyNumber, 'c', noCharacter(pc::kRight)},
    {kEitherIntroducer, kAnyNumber, 'd', noCharacter(pc::kLeft)},
    // F1 to F4: ESC O P ... S, with modifiers ESC [ 1 ; 2 P ... S.
    {kEitherIntroducer, kAnyNumber, 'P', noCharacter(functionKey(1))},
    {kEitherIntroducer, kAnyNumber, 'Q', noCharacter(functionKey(2))},
    {kEitherIntroducer, kAnyNumber, 'R', noCharacter(functionKey(3))},
    {kEitherIntroducer, kAnyNumber, 'S', noCharacter(functionKey(4))},
    {'[', kAnyNumber, 'Z', noCharacter(pc::kShiftTab)},
    // The editing block, ESC [ n ~ (1/7 Home and 4/8 End on rxvt and the Linux console).
    {'[', 1, '~', noCharacter(pc::kHome)},
    {'[', 2, '~', noCharacter(pc::kInsert)},
    {'[', 3, '~', noCharacter(pc::kDelete)},
    {'[', 4, '~', noCharacter(pc::kEnd)},
    {'[', 5, '~', noCharacter(pc::kPageUp)},
    {'[', 6, '~', noCharacter(pc::kPageDown)},
    {'[', 7, '~', noCharacter(pc::kHome)},
    {'[', 8, '~', noCharacter(pc::kEnd)},
    // Function keys, ESC [ n ~ (11 to 15 are F1 to F5 on rxvt).
    {'[', 11, '~', noCharacter(functionKey(1))},
    {'[', 12, '~', noCharacter(functionKey(2))},
    {'[', 13, '~', noCharacter(functionKey(3))},
    {'[', 14, '~', noCharacter(functionKey(4))},
    {'[', 15, '~', noCharacter(functionKey(5))},
    {'[', 17, '~', noCharacter(functionKey(6))},
    {'[', 18, '~', noCharacter(functionKey(7))},
    {'[', 19, '~', noCharacter(functionKey(8))},
    {'[', 20, '~', noCharacter(functionKey(9))},
    {'[', 21, '~', noCharacter(functionKey(10))},
    {'[', 23, '~', noCharacter(functionKey(11))},
    {'[', 24, '~', noCharacter(functionKey(12))},
    // The numeric keypad in application mode: Enter and ESC O j ... y for "*" to "9".
    {'O', kAnyNumber, 'M', pc::kEnter},
};

// The Linux console's F1 to F5: ESC [ [ A ... E.
KeyEvent linuxFunctionKey(char final) {
  if (final >= 'A' && final <= 'E') return noCharacter(functionKey(final - 'A' + 1));
  return pc::kUnknown;
}

// The first parameter of a sequence: its leading decimal digits, or 0 without any.
int firstNumber(std::string_view parameters) {
  int number = 0;
  for (char c : parameters) {
    if (c < '0' || c > '9' || number > 1000) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

KeyEvent keyOfSequence(char introducer, std::string_view parameters, char final) {
  if (introducer == '[' && parameters == "[") return linuxFunctionKey(final);
  if (introducer == 'O' && final >= 'j' && final <= 'y') {
    return {static_cast<std::uint8_t>(final - 0x40), 0};
  }
  const int number = firstNumber(parameters);
  for (const Sequence& s : kSequences) {
    const bool introducerMatches = s.introducer == kEitherIntroducer || s.introducer == introducer;
    const bool numberMatches = s.number == kAnyNumber || s.number == number;
    if (introducerMatches && numberMatches && s.final == final) return s.key;
  }
  return pc::kUnknown;
}

}  // namespace loadcoil
