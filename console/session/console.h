#pragma once

#include "console/arithmetic/failure.h"
#include "console/screen/text_screen.h"
#include "console/session/platform.h"

namespace loadcoil {

// Everything the console owns for one run: the cells and output state, the
// failure record, and the platform that shows the cells and delivers keys.
struct Console : TextScreen {
  Platform& platform;
  FailureRecord failure;

  explicit Console(Platform& platform) : TextScreen(platform), platform(platform) {}
};

}  // namespace loadcoil
