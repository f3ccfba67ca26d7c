#include "console/console.h"

#include "console/output.h"

namespace loadcoil {

Console::Console(Platform& platform) : platform(platform), screen(platform.columns()) {
  const CursorView start = platform.startCursor();
  state.cursorShape = start.shape;
  state.cursorHidden = true;
  state.textAttribute = 7;
  state.outputColumn = static_cast<std::uint8_t>(start.column);
  if (start.line >= screen.height()) {
    state.outputLine = static_cast<std::uint8_t>(screen.height() - 1);
    endOfLine(*this);
  } else {
    state.outputLine = static_cast<std::uint8_t>(start.line);
    show();
  }
}

CursorView Console::cursor() const {
  // While a scroll is deferred the output position has no cell; the cursor
  // waits on the last column of line 24.
  const int column = state.outputColumn == 0 ? screen.width() : state.outputColumn;
  return {state.outputLine, column, !state.cursorHidden, state.cursorShape};
}

void Console::show() { platform.update(screen, cursor()); }

}  // namespace loadcoil
