#include "console/screen/text_screen.h"

#include "console/screen/output.h"

namespace loadcoil {

TextScreen::TextScreen(Display& display) : display(display), screen(display.columns()) {
  placeAtStart(*this, display.startCursor());
}

CursorView TextScreen::cursor() const {
  // While a scroll is deferred the output position has no cell; the cursor
  // waits on the last column of line 24.
  const int column = state.outputColumn == 0 ? screen.width() : state.outputColumn;
  return {state.outputLine, column, !state.cursorHidden, state.cursorShape};
}

void TextScreen::show() {
  display.update(screen, cursor());
}

}  // namespace loadcoil
