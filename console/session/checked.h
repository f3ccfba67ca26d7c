#pragma once

#include "console/arithmetic/failure.h"
#include "console/arithmetic/field.h"
#include "console/arithmetic/real.h"
#include "console/session/console.h"

namespace loadcoil {

enum class Comparison { below, equal, above };

// Stops the run through the error stop when the failure record holds a
// failure, printing position as the counter (or, for a failure of sqrt or
// power, the position of the function that stopped).
void check(Console& console, Position position);

// Records value's failure, rounds it once to 32 bits (overflow is 6,
// subnormals are kept), writes the field, then checks. The only writer of
// computed values into fields.
void checkedStore(Console& console, Field& field, Real value, Position position);

// Compares in the working format (a NaN is failure 5), then checks.
Comparison checkedCompare(Console& console, Real a, Real b, Position position);

}  // namespace loadcoil
