#pragma once

#include <ostream>

#include "console/keyboard/keys.h"
#include "console/screen/display.h"

namespace loadcoil {

// How failing expectations show keys and cursors: as their fields, not as bytes.
void PrintTo(const KeyEvent& key, std::ostream* out);
void PrintTo(const CursorView& cursor, std::ostream* out);

}  // namespace loadcoil
