#pragma once

#include <cmath>

#include "console/arithmetic/working_format.h"

namespace loadcoil::testing {

// |actual - expected| / |expected| in the working format (the gtest float
// matchers would round both to double first).
inline Working relativeError(Working actual, Working expected) {
  return std::fabs((actual - expected) / expected);
}

}  // namespace loadcoil::testing
