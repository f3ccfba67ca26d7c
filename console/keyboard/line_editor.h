#pragma once

#include <string>

#include "console/keyboard/keyboard.h"
#include "console/screen/text_screen.h"

namespace loadcoil {

// Lets the user type one line of up to 255 characters at the output position
// (Enter ends it; Backspace, Ctrl-H and Left erase one; Esc erases all), with
// the cursor shown while editing. Returns the line without the Enter.
std::string editLine(TextScreen& out, Keyboard& keyboard);

}  // namespace loadcoil
