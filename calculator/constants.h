#pragma once

#include "console/arithmetic/field.h"

namespace loadcoil::constant {

// The decimal constants of the formulas, each the 32-bit value nearest to the
// decimal (as a float literal rounds it) and widened exactly in the formulas.
// 3.1416 is 3.14159989357..., neither pi nor the float nearest to pi.
inline constexpr Field kPi{3.1416f};
// The slenderness factor of the antenna impedance: 1.14999997616...
inline constexpr Field kSlendernessFactor{1.15f};
// The share of the coil radius in Wheeler's formula: 0.899999976158...
inline constexpr Field kRadiusFactor{0.9f};
// The magnetic constant as the formula takes it (not 1.2566E-06), in H/m:
// 1.25600001866...E-06.
inline constexpr Field kPermeability{1.256E-06f};

}  // namespace loadcoil::constant
