#pragma once

#include "console/keyboard/keyboard.h"
#include "console/screen/display.h"

namespace loadcoil {

// The machine as the console sees it: a display for its cells and a keyboard.
// The terminal, the transcript for pipes and the tests' virtual platform
// implement it.
class Platform : public Display, public Keyboard {};

}  // namespace loadcoil
