#pragma once

#include "console/arithmetic/working_format.h"

namespace loadcoil::constant {

// The 32-bit values of the decimal constants of the formulas: 3.1416 is
// neither pi nor the float nearest to pi.
inline constexpr Field kPi = 3.1416f;
inline constexpr Field kSlendernessFactor = 1.15f;
inline constexpr Field kRadiusFactor = 0.9f;
inline constexpr Field kPermeability = 1.256E-06f;

}  // namespace loadcoil::constant
