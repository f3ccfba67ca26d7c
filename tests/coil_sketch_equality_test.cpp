#include <gtest/gtest.h>

#include "support/sketch_comparison.h"

namespace loadcoil::testing {
namespace {

// Around the line width (73 bars end in column 80), the window (1920 cells)
// and the window's height in rows; the tap below, at and beyond the last bar.
TEST(CoilSketchEqualityTest, ScreenLimitDrawingMatchesStepByStepAroundEveryBoundary) {
  const float turnCounts[] = {0, 1, 72, 73, 74, 79, 80, 81, 1919, 1920, 1921};
  const float diameters[] = {0.5f, 1, 2, 4.5f, 23, 24, 25, 48, 49};
  for (float turns : turnCounts) {
    for (float diameter : diameters) {
      for (float tap : {turns > 0 ? turns - 1 : 0, turns, turns + 5}) {
        expectBothDrawingsEqual({turns, tap, diameter});
      }
    }
  }
}

// A row far longer than the window, many rows, and the middle row far down.
TEST(CoilSketchEqualityTest, ScreenLimitDrawingMatchesStepByStepForLargeCoils) {
  const SketchCoil coils[] = {{81, 90, 100000}, {5000, 20, 60}, {0, 3, 20001}};
  for (const SketchCoil& coil : coils) expectBothDrawingsEqual(coil);
}

}  // namespace
}  // namespace loadcoil::testing
