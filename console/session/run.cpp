#include "console/session/run.h"

namespace loadcoil {

int runSession(Console& console, const std::function<void(Console&)>& dialogue) {
  int status = kExitNormal;
  try {
    dialogue(console);
  } catch (const RunEnded& end) {
    // The error stop or the end of input; the run ends like any other.
    if (end.byErrorStop) status = kExitErrorStop;
  }
  console.state.cursorHidden = false;
  console.platform.finish(console.screen, console.cursor());
  return status;
}

}  // namespace loadcoil
