#pragma once

#include "calculator/calc_values.h"
#include "console/session/console.h"

namespace loadcoil {

// Clears the screen and draws the latest coil: the feed row with its corner
// above the tap turn, one row of bars per centimetre of diameter, the labels
// on the middle row, and the footer.
void drawCoilSketch(Console& console, const CalcValues& values);

}  // namespace loadcoil
