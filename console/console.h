#pragma once

#include "console/console_state.h"
#include "console/failure.h"
#include "console/platform.h"
#include "console/screen.h"

namespace loadcoil {

// Everything the console owns for one run: the cells, the output state, the
// failure record, and the platform that shows them and delivers keys.
struct Console {
  Platform& platform;
  Screen screen;
  ConsoleState state;
  FailureRecord failure;

  // Takes over the screen as the platform finds it: output position from its
  // cursor (scrolling when that stands on line 25), attribute 7, cursor hidden.
  explicit Console(Platform& platform);

  // Tells the platform about the current cells and cursor; every operation
  // that writes ends with it.
  void show();

  CursorView cursor() const;
};

}  // namespace loadcoil
