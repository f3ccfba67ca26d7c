#pragma once

#include <cstdint>
#include <limits>

#include "console/real.h"

namespace loadcoil {

// The value of a computation that failed: a NaN, so nothing after it reads a
// meaningful number, carrying the failure that the next check reports.
inline Real discarded(std::uint16_t failureNumber) {
  return Real(std::numeric_limits<Working>::quiet_NaN(), failureNumber);
}

}  // namespace loadcoil
