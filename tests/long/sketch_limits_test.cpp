#include <gtest/gtest.h>

#include "support/sketch_comparison.h"

namespace loadcoil::testing {
namespace {

constexpr float kBelow = 16777215;  // 2^24 - 1
constexpr float kAt = 16777216;     // 2^24: counter + 1 rounds back to the counter
constexpr float kAbove = 16777218;  // the next float above 2^24

// Loop limits just below, at and above 2^24, for the feed row, the bars of a
// row and the rows themselves; 2^25 puts the middle row on the last pass.
TEST(SketchLimitsTest, ScreenLimitDrawingMatchesStepByStepAtTheCountersLimit) {
  const SketchCoil coils[] = {
      {kBelow, 3, 1}, {kAt, 3, 1}, {kAbove, 3, 1}, {0, kBelow, 1},      {0, kAbove, 1},
      {0, 2, kBelow}, {0, 2, kAt}, {0, 2, kAbove}, {0, 0, 33554432.0f}, {kBelow, kBelow, 3},
  };
  for (const SketchCoil& coil : coils) expectBothDrawingsEqual(coil);
}

}  // namespace
}  // namespace loadcoil::testing
