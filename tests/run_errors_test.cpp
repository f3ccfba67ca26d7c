#include <gtest/gtest.h>

#include "console/session/run.h"
#include "support/dialogue.h"

namespace loadcoil::testing {
namespace {

// Each failing input ends the run with its failure number and the counter of
// the step that found it, and with the error stop's exit status.
TEST(RunErrorsTest, FailuresStopTheRunWithTheirNumberAndCounter) {
  struct Case {
    const char* what;
    const char* keys;
    const char* lastLine;
  };
  const Case cases[] = {
      {"frequency 0", "10\r2\r0\r50\r", "Error 11 at pgm-ctr: 256"},
      {"frequency beyond float", "10\r2\r1E39\r", "Error 6 at pgm-ctr: 216"},
      {"antenna length 0", "0\r2\r3.6\r50\r", "Error 5 at pgm-ctr: 372"},
      {"no wire at all", "10\r0\r0\r3.6\r50\r", "Error 11 at pgm-ctr: 345"},
      {"zero over zero", "0\r0\r0\r3.6\r50\r", "Error 11 at pgm-ctr: 345"},
      {"negative cross-section", "10\r0\r-1\r", "Error 5 at pgm-ctr: 996"},
      {"coil diameter 0", "10\r2\r3.6\r50\r10\r0\r", "Error 11 at pgm-ctr: 683"},
      {"exact quarter wave", "2.5\r2\r30\r50\r10\r5\r", "Error 5 at pgm-ctr: 675"},
      {"opposite signs", "10\r-2\r3.6\r50\r", "Error 5 at pgm-ctr: 372"},
      {"coil length beyond float", "10\r2\r3.6\r50\r1E39\r", "Error 6 at pgm-ctr: 537"},
  };
  for (const Case& c : cases) {
    Dialogue dialogue(std::string(c.keys) + "n");
    dialogue.run();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dialogue.lastLine(), c.lastLine);
    EXPECT_TRUE(dialogue.platform.finished());
    EXPECT_TRUE(dialogue.platform.keysLeft());  // stopped before the menu took the "n"
    EXPECT_EQ(dialogue.status, kExitErrorStop);
  }
}

TEST(RunErrorsTest, MessageFollowsOneEmptyLineAndLeavesTheCursorBehindIt) {
  Dialogue dialogue("10\r2\r0\r50\r");
  dialogue.run();
  const std::vector<std::string> rows = dialogue.rows();
  EXPECT_EQ(rows[12], "Impedanz Kabel (Ω)    ? 50");
  EXPECT_EQ(rows[13], "");
  EXPECT_EQ(rows[14], "Error 11 at pgm-ctr: 256");
  EXPECT_EQ(dialogue.platform.cursor(), (CursorView{15, 25, true, 0x0607}));
}

TEST(RunErrorsTest, OverflowingFrequencyStopsBeforeTheImpedanceQuestion) {
  Dialogue dialogue("10\r2\r1E39\r");
  dialogue.run();
  const std::vector<std::string> rows = dialogue.rows();
  EXPECT_EQ(rows[11], "Frequenz (MHz)        ? 1E39");
  EXPECT_EQ(rows[12], "");
  EXPECT_EQ(rows[13], "Error 6 at pgm-ctr: 216");
}

TEST(RunErrorsTest, QuarterWaveCoilStopsRightAfterTheSecondCoilQuestion) {
  Dialogue dialogue("2.5\r2\r30\r50\r10\r5\r");
  dialogue.run();
  const std::vector<std::string> rows = dialogue.rows();
  EXPECT_EQ(rows[14], "Induktivität L =        0  uH");
  EXPECT_EQ(rows[17], "Durchmesser (cm)       ? 5");
  EXPECT_EQ(rows[18], "");
  EXPECT_EQ(rows[19], "Error 5 at pgm-ctr: 675");
}

}  // namespace
}  // namespace loadcoil::testing
