#pragma once

#include "console/screen/cp437.h"

namespace loadcoil::text {

// Code page 437 bytes of the characters the coil sketch draws with.
inline constexpr char kHorizontal = U'─'_cp437;
inline constexpr char kVertical = U'│'_cp437;
inline constexpr char kCornerDownLeft = U'┐'_cp437;

}  // namespace loadcoil::text
