#pragma once

#include "calculator/calc_values.h"
#include "console/session/console.h"

namespace loadcoil {

// Asks the coil former's length and diameter, computes and prints the turns
// and the turn of the cable tap.
void coilPass(Console& console, CalcValues& values);

}  // namespace loadcoil
