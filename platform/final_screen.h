#pragma once

#include <string>

#include "console/screen/screen.h"

namespace loadcoil {

// The dialogue as it stands at the end, to be written out once the screen is
// given back: lines 1 to 24 (the text window), trailing blanks trimmed, each
// ended by "\n", trailing empty lines dropped. As UTF-8, or with `unicode`
// false as the ASCII look-alikes of the glyphs.
std::string finalScreenText(const Screen& screen, bool unicode = true);

// Writes finalScreenText() to `fd`, the program's standard output. Throws
// std::system_error when not all of it could be written.
void writeFinalScreen(int fd, const Screen& screen, bool unicode);

}  // namespace loadcoil
