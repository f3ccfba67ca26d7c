#pragma once

#include <string>
#include <string_view>

#include "console/keyboard/keyboard.h"

namespace loadcoil {

// The waiting key as a key string, or "" when none is waiting: one character
// for a key that has one, code 0 and the scan code for a key that has none.
// No echo; the cursor stays hidden.
std::string keyPoll(Keyboard& keyboard);

// Same length and the same character codes; no folding, no trimming.
bool stringEqual(std::string_view a, std::string_view b);

}  // namespace loadcoil
