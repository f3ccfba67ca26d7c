#pragma once

#include <cstdint>

#include "console/session/checked.h"
#include "console/session/console.h"
#include "console/arithmetic/working_format.h"

namespace loadcoil {

// A counted loop with a 32-bit counter, limit and step 1: floor(limit) passes
// for a limit of 1 or more, none below 1. From 2^24 on counter + 1 rounds back
// to the counter; the loop then ends instead of running forever, so a larger
// limit makes 2^24 passes.
template <typename Body>
void countedLoop(Console& console, Field limit, std::uint16_t startPosition,
                 std::uint16_t nextPosition, Body body) {
  Field counter = 1;
  std::uint16_t position = startPosition;
  while (checkedCompare(console, counter, limit, position) != Comparison::above) {
    body(counter);
    const Field next = counter + 1.0f;
    if (next == counter) return;
    counter = next;
    position = nextPosition;
  }
}

}  // namespace loadcoil
