#pragma once

#include <string_view>

#include "console/arithmetic/working_format.h"
#include "console/keyboard/keyboard.h"
#include "console/screen/text_screen.h"

namespace loadcoil {

// Writes the prompt and "? " (no line fit), edits one line, ends the line and
// returns its number.
Working promptedNumberInput(TextScreen& out, Keyboard& keyboard, std::string_view prompt);

}  // namespace loadcoil
