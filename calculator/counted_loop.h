#pragma once

#include <bit>
#include <cstdint>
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

// 2^24: the first whole number whose successor a 32-bit float cannot hold.
inline constexpr std::uint32_t kLargestPassCount = 1u << 24;

// The number of passes countedLoop makes, without making them. Only the first
// comparison can find a failure (a limit that is not a number); once it is
// passed, the others compare whole numbers with the same finite limit, so the
// count follows from the limit alone: its whole part, at most 2^24.
inline std::uint32_t countedLoopPasses(Console& console, Field limit, Position startPosition) {
  if (checkedCompare(console, Field{1.0f}, limit, startPosition) == Comparison::above) return 0;
  const float value = std::bit_cast<float>(limit.bits());
  if (value >= static_cast<float>(kLargestPassCount)) return kLargestPassCount;
  return static_cast<std::uint32_t>(value);  // truncation is floor for values of 1 or more
}

}  // namespace loadcoil
