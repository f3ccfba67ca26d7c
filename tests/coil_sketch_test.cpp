/*
 * Draws the coil sketch straight from given field values, without going through the dialogue, and
 * compares the rows on a virtual screen. The edge cases cover the tap, the coil's size and the
 * wrap at the screen's width. A last test covers the counted loop on its own, up to the point
 * where a float counter can no longer grow.
 */
#include "calculator/coil_sketch.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/counted_loop.h"
#include "console/session/console.h"
#include "field_value.h"
#include "support/dialogue.h"

namespace loadcoil::testing {
namespace {

struct Coil {
  float turns, tapTurns, coilDiameter, antennaLength = 10;
};

std::vector<std::string> sketchOf(const Coil& coil) {
  VirtualPlatform platform;
  Console console(platform);
  CalcValues values;
  // Goes through fieldOf because a Field cannot be assigned from a float.
  values.turns = fieldOf(coil.turns);
  values.tapTurns = fieldOf(coil.tapTurns);
  values.coilDiameter = fieldOf(coil.coilDiameter);
  values.antennaLength = fieldOf(coil.antennaLength);
  drawCoilSketch(console, values);
  return platform.rows();
}

TEST(CoilSketchTest, EdgeCoilsDrawAsExpected) {
  struct Case {
    const char* what;
    Coil coil;
    std::vector<std::string> rows;
  };
  // Bars start in column 8 and the corner stands in column 7 + tap: column 7 for tap 0, column 11
  // for tap 4. Where sketchRows gives the expectation, it gets the number of rows really drawn, so
  // 4.5 is passed as 4 and 0.5 or -3 as 0.
  const Case cases[] = {
      {"35 turns tapped at 11 on 5 rows", {35, 11, 5}, sketchRows(35, 11, 5)},
      {"tap 0: the corner stands left of the first bar",
       {3, 0, 1},
       {"      Einspeisepunkt", " TX───┐", "  Masse│││Ant. 10 m", "",
        "          Windungen =  3      Speisepunkt =  0"}},
      {"tap beyond the last bar",
       {2, 4, 2},
       {"      Einspeisepunkt", " TX───────┐", "  Masse││Ant. 10 m", "       ││", "",
        "          Windungen =  2      Speisepunkt =  4"}},
      {"no turns: Masse meets the label", {0, 0, 3}, sketchRows(0, 0, 3)},
      {"diameter below 1: no coil rows", {5, 2, 0.5f}, sketchRows(5, 2, 0)},
      {"negative diameter: no coil rows", {5, 2, -3}, sketchRows(5, 2, 0)},
      {"fractional diameter 4.5: four rows, labels in row 2", {4, 1, 4.5f}, sketchRows(4, 1, 4)},
      {"antenna length 2.6 as a 7-digit number item", {1, 0, 1, 2.6f}, sketchRows(1, 0, 1, "2.6")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(screen(sketchOf(c.coil)), screen(c.rows));
  }
}

TEST(CoilSketchTest, SeventyThreeTurnsFillTheLineAndWrapEachRow) {
  std::string bars;
  // The bar is three bytes in UTF-8, so the string is built by appending and not by repeating a
  // char.
  for (int i = 0; i < 73; ++i) bars += "│";
  // Seven columns and 73 bars fill all 80, so the output is already on the next line when the row
  // ends. An outer row therefore leaves a blank row, and the middle row's antenna label falls onto
  // a line of its own.
  const std::vector<std::string> expected = {
      "      Einspeisepunkt",
      " TX────────┐",
      "       " + bars,
      "",
      "  Masse" + bars,
      "Ant. 10 m",
      "       " + bars,
      "",
      "",
      "          Windungen =  73      Speisepunkt =  5",
  };
  EXPECT_EQ(screen(sketchOf({73, 5, 3})), screen(expected));
}

TEST(CountedLoopTest, MakesFloorOfTheLimitPassesAndStopsWhereTheCounterCannotAdvance) {
  struct Case {
    float limit;
    long passes;
  };
  // From 2^24 = 16777216 on, adding 1 to a float gives the same float again. With a limit of 3e7
  // the counter would never get past it, so the loop has to end after 16777216 passes.
  const Case cases[] = {
      {0, 0},
      {-2, 0},
      {0.5f, 0},
      {1, 1},
      {3.7f, 3},
      {16777215, 16777215},
      {16777216, 16777216},
      {3e7f, 16777216},
  };
  VirtualPlatform platform;
  Console console(platform);
  for (const Case& c : cases) {
    long passes = 0;
    countedLoop(console, fieldOf(c.limit), 1, 2, [&](Field) { ++passes; });
    EXPECT_EQ(passes, c.passes) << "limit " << c.limit;
  }
}

}  // namespace
}  // namespace loadcoil::testing
