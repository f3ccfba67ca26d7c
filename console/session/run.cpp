#include "console/session/run.h"

#include <optional>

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

int runSession(Platform& platform, const std::function<void(Console&)>& dialogue) {
  std::optional<Console> console;
  try {
    console.emplace(platform);
  } catch (const RunEnded&) {
    platform.finish(Screen(platform.columns()), platform.startCursor());
    return kExitNormal;
  }
  return runSession(*console, dialogue);
}

}  // namespace loadcoil
