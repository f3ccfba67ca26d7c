#pragma once

#include <functional>

#include "console/session/console.h"

namespace loadcoil {

// Thrown to end the run from anywhere below the dialogue (the error stop, a
// platform whose input is gone); runSession catches it.
struct RunEnded {
  bool byErrorStop = false;  // the run failed, as opposed to ending by its input
};

// The exit statuses a run itself can give.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitErrorStop = 1;

// Runs the dialogue, then ends the run as every end does: the cursor is shown
// at the output position and the platform finishes. Returns the exit status:
// kExitErrorStop after an error stop, kExitNormal otherwise. What the
// platform's finish() throws passes through.
int runSession(Console& console, const std::function<void(Console&)>& dialogue);

// The same on a console taken over from the platform here. Taking over shows
// the screen once, and a platform may end the run right there (a signal that
// came during start-up); the platform then finishes on the screen as found.
int runSession(Platform& platform, const std::function<void(Console&)>& dialogue);

}  // namespace loadcoil
