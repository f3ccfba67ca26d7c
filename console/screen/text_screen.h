#pragma once

#include "console/screen/console_state.h"
#include "console/screen/display.h"
#include "console/screen/screen.h"

namespace loadcoil {

// The cells, the output state and the display that shows them. The output
// operations (console/screen/output.h) are the only code that moves the
// output position.
struct TextScreen {
  Display& display;
  Screen screen;
  ConsoleState state;

  // Takes over the screen as the display finds it (see placeAtStart).
  explicit TextScreen(Display& display);

  // Tells the display about the current cells and cursor; every operation
  // that writes ends with it.
  void show();

  CursorView cursor() const;
};

}  // namespace loadcoil
