#include "console/session/run.h"

namespace loadcoil {

int runSession(Console& console, const std::function<void(Console&)>& dialogue) {
  try {
    dialogue(console);
  } catch (const RunEnded&) {
    // The error stop or the end of input; the run ends like any other.
  }
  console.state.cursorHidden = false;
  console.platform.finish(console.screen, console.cursor());
  return 0;
}

}  // namespace loadcoil
