#pragma once

#include <cmath>
#include <cstdint>

#include "console/arithmetic/working_format.h"
#include "console/session/checked.h"
#include "console/session/console.h"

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

// 2^24: the first whole number whose successor a 32-bit float cannot hold.
inline constexpr std::uint32_t kLargestPassCount = 1u << 24;

// The number of passes countedLoop makes, without making them. Only the first
// comparison can find a failure (a limit that is not a number); once it is
// passed, the others compare whole numbers with the same finite limit.
inline std::uint32_t countedLoopPasses(Console& console, Field limit,
                                       std::uint16_t startPosition) {
  if (checkedCompare(console, Field(1), limit, startPosition) == Comparison::above) return 0;
  if (limit >= static_cast<Field>(kLargestPassCount)) return kLargestPassCount;
  return static_cast<std::uint32_t>(std::floor(limit));
}

}  // namespace loadcoil
