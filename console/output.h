#pragma once

#include <string_view>

#include "console/console.h"

namespace loadcoil {

// Writes the bytes into the cells from the output position on, wrapping at
// column W and scrolling lines 1 to 24. When the call's last byte fills
// column W of line 24 the scroll is deferred (outputColumn 0).
void characterOutput(Console& console, std::string_view bytes);

// Moves to column 1 of the next line, scrolling on line 24; a deferred
// scroll is carried out first.
void endOfLine(Console& console);

// Line fit (an end of line first when a text of at most W bytes does not fit
// the rest of the line), then character output.
void printStringItem(Console& console, std::string_view text);

// Blanks all 25 lines and puts the output position at line 1, column 1.
void clearScreen(Console& console);

// Carries out a deferred scroll, if one is pending.
void completeDeferredScroll(Console& console);

}  // namespace loadcoil
