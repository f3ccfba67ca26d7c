#pragma once

#include <cstdint>

#include "console/arithmetic/working_format.h"

namespace loadcoil {

// x * 10^n in the working format, by the decimal scaling that number text and
// number conversion share: 10^(|n| mod 8) exactly, times the extended values
// nearest to 10^(8 * 2^i) for the set bits of |n| div 8.
Working powerOfTenScaling(Working x, std::int16_t n);

}  // namespace loadcoil
