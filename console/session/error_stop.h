#pragma once

#include <cstdint>

#include "console/arithmetic/failure.h"
#include "console/session/console.h"

namespace loadcoil {

// Writes "Error" n " at pgm-ctr:" position after an end of line (the failure
// record's number, if set, replaces n; the record is cleared) and ends the run
// by throwing RunEnded, marked as an error stop.
[[noreturn]] void errorStop(Console& console, std::uint16_t number, Position position);

}  // namespace loadcoil
