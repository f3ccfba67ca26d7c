#pragma once

#include <cstdint>
#include <string_view>

namespace loadcoil {

// A key as the PC keyboard reports it: the character code (0 for keys that
// produce none) and the scan code.
struct KeyEvent {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
  bool operator==(const KeyEvent&) const = default;
};

// Character codes with a meaning to the line editor or the key decoder: the
// ASCII control codes, which code page 437 keeps at the same values.
namespace code {
inline constexpr std::uint8_t kNone = 0;       // a key that produces no character
inline constexpr std::uint8_t kBackspace = 8;  // Ctrl-H
inline constexpr std::uint8_t kLineFeed = 10;  // Ctrl-J
inline constexpr std::uint8_t kEnter = 13;     // carriage return, Ctrl-M
inline constexpr std::uint8_t kEscape = 27;    // Ctrl-[
inline constexpr std::uint8_t kDelete = 127;   // what most terminals send for Backspace
}  // namespace code

// PC keyboard scan codes (set 1, as the BIOS reports them) of the keys that
// produce no character. The cursor block has the codes of the numeric pad
// keys it was copied from: Home is pad 7, Up pad 8, ... Delete pad ".".
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;  // the Tab key's own code
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;

// F1 to F10 are 59 to 68 (0x3B to 0x44); F11 and F12 came later, with the
// 101-key keyboard, as 133 and 134 (0x85, 0x86).
constexpr std::uint8_t functionKey(int n) {
  return static_cast<std::uint8_t>(n <= 10 ? 58 + n : 122 + n);
}

// The code of a letter's key, either case, or 0 for anything else. The three
// letter rows are numbered from their first key: Q 16, A 30, Z 44.
constexpr std::uint8_t letterKey(std::uint8_t letter) {
  struct Row {
    std::string_view letters;
    std::uint8_t first;
  };
  constexpr Row kRows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<std::uint8_t>(letter - 'A' + 'a');
  for (const Row& row : kRows) {
    const std::size_t at = row.letters.find(static_cast<char>(letter));
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first + at);
  }
  return 0;
}
}  // namespace scan

// Key events by name.
namespace key {
constexpr KeyEvent character(std::uint8_t code) {
  return {code, 0};
}
constexpr KeyEvent noCharacter(std::uint8_t scanCode) {
  return {code::kNone, scanCode};
}

inline constexpr KeyEvent kEnter = character(code::kEnter);
inline constexpr KeyEvent kBackspace = character(code::kBackspace);
inline constexpr KeyEvent kEscape = character(code::kEscape);
// A key the console cannot name: no character and no scan code it knows.
inline constexpr KeyEvent kUnknown = noCharacter(0);

inline constexpr KeyEvent kUp = noCharacter(scan::kUp);
inline constexpr KeyEvent kDown = noCharacter(scan::kDown);
inline constexpr KeyEvent kLeft = noCharacter(scan::kLeft);
inline constexpr KeyEvent kRight = noCharacter(scan::kRight);
inline constexpr KeyEvent kHome = noCharacter(scan::kHome);
inline constexpr KeyEvent kEnd = noCharacter(scan::kEnd);
inline constexpr KeyEvent kPageUp = noCharacter(scan::kPageUp);
inline constexpr KeyEvent kPageDown = noCharacter(scan::kPageDown);
inline constexpr KeyEvent kInsert = noCharacter(scan::kInsert);
inline constexpr KeyEvent kDelete = noCharacter(scan::kDelete);
inline constexpr KeyEvent kShiftTab = noCharacter(scan::kShiftTab);

// F1 to F12.
constexpr KeyEvent function(int n) {
  return noCharacter(scan::functionKey(n));
}
// Alt and a letter: no character, the letter key's scan code.
constexpr KeyEvent alt(std::uint8_t letter) {
  return noCharacter(scan::letterKey(letter));
}
}  // namespace key

}  // namespace loadcoil
