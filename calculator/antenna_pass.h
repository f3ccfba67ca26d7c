#pragma once

#include "calculator/calc_values.h"
#include "console/session/console.h"

namespace loadcoil {

// Asks the antenna questions until the antenna is no longer than a quarter
// wave, then computes the loading coil's inductance. Ends with an end of line.
void antennaPass(Console& console, CalcValues& values);

// "Induktivität L =" with the inductance rounded half up, then a blank row.
void printInductanceLine(Console& console, const CalcValues& values);

}  // namespace loadcoil
