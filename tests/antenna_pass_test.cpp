#include <gtest/gtest.h>

#include "support/dialogue.h"

namespace loadcoil::testing {
namespace {

TEST(AntennaPassTest, WorkedExamplesGiveTheTabulatedFields) {
  struct Case {
    const char* keys;
    float wavelength, electricalLength, slenderness, antennaImpedance, loadingReactance, inductance;
  };
  const Case cases[] = {
      {"10\r2\r3.6\r50\r", 83.33334f, 43.2f, 5000.0f, 519.4173f, 553.1214f, 24.45328f},
      {"5\r1.5\r7.05\r50\r", 42.55319f, 42.3f, 3333.333f, 495.0894f, 544.0943f, 12.28299f},
  };
  for (const Case& c : cases) {
    Dialogue dialogue(c.keys);
    dialogue.run();
    const CalcValues& v = dialogue.values;
    SCOPED_TRACE(c.keys);
    EXPECT_NEAR(v.wavelength, c.wavelength, 1e-5);
    EXPECT_NEAR(v.electricalLength, c.electricalLength, 1e-5);
    EXPECT_NEAR(v.slenderness, c.slenderness, 1e-3);
    EXPECT_NEAR(v.antennaImpedance, c.antennaImpedance, 1e-4);
    EXPECT_NEAR(v.loadingReactance, c.loadingReactance, 1e-4);
    EXPECT_NEAR(v.inductance, c.inductance, 1e-5);
  }
}

TEST(AntennaPassTest, TooLongAntennaIsRefusedAndAskedAgainBelow) {
  Dialogue dialogue("20\r2\r7\r50\r");
  dialogue.run();
  const std::vector<std::string> rows = dialogue.rows();
  EXPECT_EQ(rows[12], "Impedanz Kabel (Ω)    ? 50");
  EXPECT_EQ(rows[13], "");
  EXPECT_EQ(rows[14], "             zu lang!!!");
  EXPECT_EQ(rows[15], "");
  EXPECT_EQ(rows[16], "Antennenlänge (m)     ?");
  EXPECT_EQ(dialogue.values.electricalLength, 168.0f);
}

TEST(AntennaPassTest, ZeroDiameterAsksTheCrossSectionOnceWithoutABlankBeforeTheQuestionMark) {
  Dialogue dialogue("10\r0\r1.5\r");
  dialogue.run();
  const std::vector<std::string> rows = dialogue.rows();
  EXPECT_EQ(rows[10], "Drahtdurchmesser (mm) ? 0");
  EXPECT_EQ(rows[11], "Drahtquerschnitt(mm^2)? 1.5");
  EXPECT_EQ(rows[12], "Frequenz (MHz)        ?");
  EXPECT_FLOAT_EQ(dialogue.values.wireDiameter, 1.381975f);
}

TEST(AntennaPassTest, EmptyDiameterCountsAsZeroButANegativeOneIsUsedAsTyped) {
  Dialogue empty("10\r\r");
  empty.run();
  EXPECT_EQ(empty.rows()[11], "Drahtquerschnitt(mm^2)?");

  Dialogue negative("10\r-2\r");
  negative.run();
  EXPECT_EQ(negative.rows()[11], "Frequenz (MHz)        ?");
}

TEST(AntennaPassTest, ExactQuarterWavePassesAndPrintsZeroMicrohenries) {
  Dialogue dialogue("2.5\r2\r30\r50\r");
  dialogue.run();
  EXPECT_EQ(dialogue.values.wavelength, 10.0f);
  EXPECT_EQ(dialogue.values.electricalLength, 90.0f);
  EXPECT_NEAR(dialogue.values.loadingReactance, -0.001579, 1e-6);
  EXPECT_NEAR(dialogue.values.inductance, -8.378e-6, 1e-9);
  EXPECT_EQ(dialogue.rows()[14], "Induktivität L =        0  uH");
}

TEST(AntennaPassTest, TinyCableImpedanceIsStoredAsZeroWithoutAMessage) {
  Dialogue dialogue("10\r2\r3.6\r1E-50\r10\r5\r");
  dialogue.run();
  EXPECT_EQ(dialogue.values.cableImpedance, 0.0f);
  EXPECT_EQ(dialogue.values.tapTurns, 0.0f);
  EXPECT_EQ(dialogue.values.turns, 35.0f);
}

}  // namespace
}  // namespace loadcoil::testing
