#pragma once

#include <memory>

#include "console/session/platform.h"

namespace loadcoil {

// The terminal platform when standard input and output are both terminals,
// the transcript platform otherwise. When start-up cannot work it prints one
// line on standard error and returns nullptr.
std::unique_ptr<Platform> openPlatform();

}  // namespace loadcoil
