#pragma once

#include <memory>

#include "console/session/platform.h"

namespace loadcoil {

struct PlatformOptions {
  bool forceUtf8 = false;  // draw UTF-8 whatever the locale's character set
};

// The platform for the process's standard descriptors: with standard input
// not a terminal the transcript platform on standard input and output;
// otherwise the terminal platform, on the terminal of standard input and
// output, or on /dev/tty when standard output goes elsewhere. It sets the
// locale first. When start-up cannot work it prints one line on standard
// error and returns nullptr.
std::unique_ptr<Platform> openPlatform(const PlatformOptions& options);

}  // namespace loadcoil
