#pragma once

#include <string>
#include <string_view>

namespace loadcoil::text {

// Code page 437 bytes of the characters the calculator draws with.
inline constexpr char kHorizontal = '\xC4';      // ─
inline constexpr char kVertical = '\xB3';        // │
inline constexpr char kCornerDownLeft = '\xBF';  // ┐

inline std::string repeat(int count, char c) {
  return std::string(count, c);
}
inline std::string blanks(int count) {
  return repeat(count, ' ');
}

}  // namespace loadcoil::text
