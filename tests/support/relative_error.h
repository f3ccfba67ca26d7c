#pragma once

#include "console/arithmetic/working_format.h"

namespace loadcoil::testing {

// |actual - expected| / |expected| in the working format (the gtest float
// matchers would round both to double first).
inline Working relativeError(Working actual, Working expected) {
  return abs((actual - expected) / expected);
}

}  // namespace loadcoil::testing
