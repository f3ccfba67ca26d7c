#pragma once

#include <cstdint>

#include "console/screen/text_screen.h"

namespace loadcoil {

// Prints count one-character print string items of the same byte. The cells,
// the output position and a deferred scroll end exactly as count single
// items would leave them, but the cost is bounded by the window's size: only
// the bytes that can still be on screen are written, and the scrolls they
// cause are carried out as one shift of the window.
void printRepeated(TextScreen& out, std::uint8_t byte, std::uint64_t count);

}  // namespace loadcoil
