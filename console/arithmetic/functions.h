#pragma once

#include <cstdint>

#include "console/arithmetic/real.h"

namespace loadcoil {

// Rounds toward minus infinity; exact, never fails.
Real floor(Real x);

// Natural logarithm as ln 2 * log2 x, accurate just above 1. Zero, negative,
// infinite and NaN arguments carry failure 5.
Real ln(Real x);

// Tangent of radians, reduced by pi/4 held to 64 bits; +infinity where the
// cotangent of an exact zero is needed. Infinity or |x| >= 2^63 carry 5.
Real tan(Real x);

// Square root; for x below zero it stops the run: failure 5 with position as
// its stop position, which the next check prints instead of its own. A value
// that already carries a failure passes it on. sqrt(-0) is -0.
Real sqrt(Real x, Position position);

// x to the power y; a negative x with a fractional y stops the run like sqrt
// (failure 5 at position). Whole exponents below 65536 square and multiply.
Real power(Real x, Real y, Position position);

}  // namespace loadcoil
