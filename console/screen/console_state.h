#pragma once

#include <cstdint>

#include "console/screen/display.h"
#include "console/screen/screen.h"

namespace loadcoil {

// Where output goes next and how the cursor looks; one instance for the run.
struct ConsoleState {
  std::uint8_t outputLine = 1;    // 1 to H - 1
  std::uint8_t outputColumn = 1;  // 1 to W; 0 while a scroll is deferred
  std::uint8_t textAttribute = kLightGreyOnBlack;
  std::uint16_t cursorShape = kUnderlineCursor;  // as found at start-up
  bool cursorHidden = true;

  bool operator==(const ConsoleState&) const = default;
};

}  // namespace loadcoil
