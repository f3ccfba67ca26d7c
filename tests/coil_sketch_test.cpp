#include "calculator/coil_sketch.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/counted_loop.h"
#include "console/session/console.h"
#include "field_value.h"
#include "support/dialogue.h"

namespace loadcoil::testing {
namespace {

std::string repeated(int count, const std::string& glyph) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

struct Coil {
  float turns, tapTurns, coilDiameter, antennaLength = 10;
};

std::vector<std::string> sketchOf(const Coil& coil) {
  VirtualPlatform platform;
  Console console(platform);
  CalcValues values;
  values.turns = fieldOf(coil.turns);
  values.tapTurns = fieldOf(coil.tapTurns);
  values.coilDiameter = fieldOf(coil.coilDiameter);
  values.antennaLength = fieldOf(coil.antennaLength);
  drawCoilSketch(console, values);
  return platform.rows();
}

std::string feedRow(int tap) {
  return " TX───" + repeated(tap, "─") + "┐";
}
std::string barRow(int turns) {
  return "       " + repeated(turns, "│");
}
std::string middleRow(int turns) {
  return "  Masse" + repeated(turns, "│") + "Ant. 10 m";
}
std::string footer(const char* turns, const char* tap) {
  return std::string("          Windungen = ") + turns + "      Speisepunkt = " + tap;
}

TEST(CoilSketchTest, EdgeCoilsDrawAsExpected) {
  struct Case {
    const char* what;
    Coil coil;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"tap 0: the corner stands left of the first bar",
       {3, 0, 1},
       {"      Einspeisepunkt", feedRow(0), middleRow(3), "", footer(" 3", " 0")}},
      {"tap beyond the last bar",
       {2, 4, 2},
       {"      Einspeisepunkt", feedRow(4), middleRow(2), barRow(2), "", footer(" 2", " 4")}},
      {"no turns: Masse meets the label",
       {0, 0, 3},
       {"      Einspeisepunkt", feedRow(0), barRow(0), "  MasseAnt. 10 m", barRow(0), "",
        footer(" 0", " 0")}},
      {"diameter below 1: no coil rows",
       {5, 2, 0.5f},
       {"      Einspeisepunkt", feedRow(2), "", footer(" 5", " 2")}},
      {"negative diameter: no coil rows",
       {5, 2, -3},
       {"      Einspeisepunkt", feedRow(2), "", footer(" 5", " 2")}},
      {"fractional diameter 4.5: four rows, labels in row 2",
       {4, 1, 4.5f},
       {"      Einspeisepunkt", feedRow(1), barRow(4), middleRow(4), barRow(4), barRow(4), "",
        footer(" 4", " 1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(screen(sketchOf(c.coil)), screen(c.rows));
  }
}

TEST(CoilSketchTest, SeventyThreeTurnsFillTheLineAndWrapEachRow) {
  const std::string bars = repeated(73, "│");
  const std::vector<std::string> expected = {
      "      Einspeisepunkt",
      feedRow(5),
      "       " + bars,
      "",
      "  Masse" + bars,
      "Ant. 10 m",
      "       " + bars,
      "",
      "",
      footer(" 73", " 5"),
  };
  EXPECT_EQ(screen(sketchOf({73, 5, 3})), screen(expected));
}

TEST(CoilSketchTest, AntennaLengthIsASevenDigitNumberItem) {
  const std::vector<std::string> rows = sketchOf({1, 0, 1, 2.6f});
  EXPECT_EQ(rows[2], "  Masse│Ant. 2.6 m");
}

TEST(CountedLoopTest, MakesFloorOfTheLimitPassesAndStopsWhereTheCounterCannotAdvance) {
  struct Case {
    float limit;
    long passes;
  };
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
