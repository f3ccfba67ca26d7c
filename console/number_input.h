#pragma once

#include <string_view>

#include "console/console.h"
#include "console/working_format.h"

namespace loadcoil {

// Writes the prompt and "? " (no line fit), edits one line, ends the line and
// returns its number.
Working promptedNumberInput(Console& console, std::string_view prompt);

}  // namespace loadcoil
