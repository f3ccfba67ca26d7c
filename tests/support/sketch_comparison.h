#pragma once

#include <string>

namespace loadcoil::testing {

struct SketchCoil {
  float turns, tapTurns, coilDiameter;
};

// Draws the coil both at the screen's limit and step by step, each on a
// platform that shows nothing, and expects the same cells, output position
// and cursor.
void expectBothDrawingsEqual(const SketchCoil& coil);

}  // namespace loadcoil::testing
