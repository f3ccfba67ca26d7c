/*
 * Draws one coil twice, by the step-by-step path and by the path that stops at the screen's limit,
 * and expects both to leave the same console state. Each drawing has its own console and platform,
 * so neither can affect the other.
 */
#include "support/sketch_comparison.h"

#include <gtest/gtest.h>

#include "calculator/coil_sketch.h"
#include "console/session/console.h"
#include "field_value.h"

namespace loadcoil::testing {
namespace {

// Shows nothing: the comparison reads the console's own cells, so a sketch of
// millions of items step by step costs only the items themselves.
class NullPlatform : public Platform {
 public:
  void update(const Screen&, const CursorView&) override {}
  // No key is ever waiting, and readKey returns an empty event at once, so a drawing cannot block
  // on input.
  std::optional<KeyEvent> pollKey() override { return std::nullopt; }
  KeyEvent readKey() override { return {}; }
  void finish(const Screen&, const CursorView&) override {}
};

std::string describe(const SketchCoil& c) {
  return "turns " + std::to_string(c.turns) + ", tap " + std::to_string(c.tapTurns) +
         ", diameter " + std::to_string(c.coilDiameter);
}

}  // namespace

void expectBothDrawingsEqual(const SketchCoil& coil) {
  CalcValues values;
  values.turns = fieldOf(coil.turns);
  values.tapTurns = fieldOf(coil.tapTurns);
  values.coilDiameter = fieldOf(coil.coilDiameter);
  // SketchCoil has no antenna length; both drawings get the same fixed one.
  values.antennaLength = fieldOf(10);

  NullPlatform stepPlatform, limitPlatform;
  Console stepByStep(stepPlatform), atLimit(limitPlatform);
  drawCoilSketch(stepByStep, values, SketchDrawing::stepByStep);
  drawCoilSketch(atLimit, values, SketchDrawing::atScreenLimit);

  // The cells are compared as a single truth value, so this trace is what tells which coil failed.
  SCOPED_TRACE(describe(coil));
  EXPECT_TRUE(atLimit.screen == stepByStep.screen);
  EXPECT_EQ(atLimit.state, stepByStep.state);
  EXPECT_EQ(atLimit.cursor(), stepByStep.cursor());
}

}  // namespace loadcoil::testing
