#pragma once

#include <cstdint>

#include "console/keyboard/key_event.h"

namespace loadcoil {

// PC keyboard scan codes of the keys that produce no character.
namespace pc {
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kShiftTab = 15;

// F1 to F10 are 59 to 68; F11 and F12 come later on the PC keyboard.
constexpr std::uint8_t functionKey(int n) {
  return n <= 10 ? 58 + n : 122 + n;
}

// The scan code of a letter's key (either case), or 0 for anything else.
std::uint8_t letterScanCode(std::uint8_t letter);

inline constexpr KeyEvent kEnter{13, 0};
inline constexpr KeyEvent kBackspace{8, 0};
inline constexpr KeyEvent kEscape{27, 0};
// A key the console cannot name: no character, no scan code it knows.
inline constexpr KeyEvent kUnknown{0, 0};

constexpr KeyEvent noCharacter(std::uint8_t scanCode) {
  return {0, scanCode};
}
}  // namespace pc

}  // namespace loadcoil
