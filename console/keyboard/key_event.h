#pragma once

#include <cstdint>

namespace loadcoil {

// A key as the PC keyboard reports it: the character code (0 for keys that
// produce none) and the scan code.
struct KeyEvent {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
  bool operator==(const KeyEvent&) const = default;
};

// Scan codes the console and the tests rely on.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kLeft = 75;
}  // namespace scan

}  // namespace loadcoil
