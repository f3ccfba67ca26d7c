#pragma once

#include <optional>

#include "console/arithmetic/field.h"
#include "console/session/checked.h"
#include "console/session/console.h"

namespace loadcoil {

// A counted loop with a 32-bit counter, limit and step 1: floor(limit) passes
// for a limit of 1 or more, none below 1. From 2^24 on counter + 1 rounds back
// to the counter; the loop then ends instead of running forever, so a larger
// limit makes 2^24 passes. The counter is compared at startPosition before
// the first pass and at nextPosition after each increment.
template <typename Body>
void countedLoop(Console& console, Field limit, Position startPosition, Position nextPosition,
                 Body body) {
  Field counter{1.0f};
  Position position = startPosition;
  while (checkedCompare(console, counter, limit, position) != Comparison::above) {
    body(counter);
    const std::optional<Field> next = nextCount(counter);
    if (!next) return;
    counter = *next;
    position = nextPosition;
  }
}

}  // namespace loadcoil
