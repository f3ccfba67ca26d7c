#pragma once

#include "calculator/calc_values.h"
#include "console/session/console.h"

namespace loadcoil {

// How the sketch's loops run. Both give the same screen, output position and
// cursor; step by step prints every item and is kept to prove that.
enum class SketchDrawing { atScreenLimit, stepByStep };

// Clears the screen and draws the latest coil: the feed row with its corner
// above the tap turn, one row of bars per centimetre of diameter, the labels
// on the middle row, and the footer.
void drawCoilSketch(Console& console, const CalcValues& values,
                    SketchDrawing drawing = SketchDrawing::atScreenLimit);

}  // namespace loadcoil
