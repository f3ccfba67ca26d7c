#pragma once

#include <string_view>

#include "console/screen/display.h"
#include "console/screen/text_screen.h"

namespace loadcoil {

// Writes the bytes into the cells from the output position on, wrapping at
// column W and scrolling lines 1 to 24. When the call's last byte fills
// column W of line 24 the scroll is deferred (outputColumn 0).
void characterOutput(TextScreen& out, std::string_view bytes);

// Moves to column 1 of the next line, scrolling on line 24; a deferred
// scroll is carried out first.
void endOfLine(TextScreen& out);

// Line fit (an end of line first when a text of at most W bytes does not fit
// the rest of the line), then character output.
void printStringItem(TextScreen& out, std::string_view text);

// Blanks all 25 lines and puts the output position at line 1, column 1.
void clearScreen(TextScreen& out);

// Moves the output position one cell back, across the start of a wrapped
// line, after carrying out a deferred scroll; column 1 of line 1 stays.
// Leaves showing the result to its caller, which goes on editing the cells.
void oneCellBack(TextScreen& out);

// Start-up: attribute 7, cursor hidden in the shape found, output position
// taken from the cursor; a cursor on line 25 scrolls the window at once.
void placeAtStart(TextScreen& out, const CursorView& start);

}  // namespace loadcoil
