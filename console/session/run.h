#pragma once

#include <functional>

#include "console/session/console.h"

namespace loadcoil {

// Thrown to end the run from anywhere below the dialogue (the error stop, a
// platform whose input is gone); runSession catches it.
struct RunEnded {};

// Runs the dialogue, then ends the run as every end does: the cursor is shown
// at the output position and the platform finishes. Returns the exit status.
int runSession(Console& console, const std::function<void(Console&)>& dialogue);

}  // namespace loadcoil
