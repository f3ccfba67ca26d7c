#pragma once

#include <cstdint>

#include "console/session/console.h"
#include "console/arithmetic/real.h"
#include "console/arithmetic/working_format.h"

namespace loadcoil {

enum class Comparison { below, equal, above };

// Stops the run through the error stop when the failure record holds a
// failure, printing position as the counter (or, for a failure of sqrt or
// power, the position of the function that stopped).
void check(Console& console, std::uint16_t position);

// Records value's failure, rounds it once to 32 bits (overflow is 6,
// subnormals are kept), writes the field, then checks.
void checkedStore(Console& console, Field& field, Real value, std::uint16_t position);

// Compares in the working format (a NaN is failure 5), then checks.
Comparison checkedCompare(Console& console, Real a, Real b, std::uint16_t position);

}  // namespace loadcoil
