#pragma once

#include <cstdint>

#include "console/arithmetic/real.h"

namespace loadcoil {

// The value of a computation that failed: a NaN, so nothing after it reads a
// meaningful number, carrying the failure that the next check reports.
inline Real discarded(std::uint16_t failureNumber, Position stopPosition = 0) {
  return Real(Working::quietNaN(), failureNumber, stopPosition);
}

// A failed operand's failure, passed on unchanged to the operation's result.
inline Real passedOn(const Real& failed) {
  return discarded(failed.failure, failed.stopPosition);
}

}  // namespace loadcoil
