/*
 * Checks what errorStop leaves on the screen and in the console state when it ends a run. Each
 * test sets up a state inside runSession, stops with a failure number and a position, then
 * inspects the virtual platform. The errorStop call must not return, so code after it counts as a
 * failure.
 */
#include "console/session/error_stop.h"

#include <gtest/gtest.h>

#include "console/screen/output.h"
#include "console/session/console.h"
#include "console/session/run.h"
#include "support/console_test.h"

namespace loadcoil::testing {
namespace {

class ErrorStopTest : public ConsoleTest {
 protected:
  int runThenStop(const std::function<void(Console&)>& before, std::uint16_t number,
                  std::uint16_t counter) {
    return runSession(console, [&](Console& c) {
      before(c);
      errorStop(c, number, counter);
      ADD_FAILURE() << "errorStop returned";
    });
  }
};

TEST_F(ErrorStopTest, MessageFollowsAnEmptyLineAfterAnInputLineAndTheCursorShowsBehindIt) {
  const int status = runThenStop(
      [](Console& c) {
        characterOutput(c, "Frequenz (MHz)        ? 0");
        endOfLine(c);
      },
      failure::kDivisionByZero, 256);
  EXPECT_EQ(status, kExitErrorStop);
  EXPECT_TRUE(platform.finished());
  EXPECT_EQ(platform.text(), screen({"Frequenz (MHz)        ? 0", "", "Error 11 at pgm-ctr: 256"}));
  // The message is 24 characters long, so the cursor stands in column 25 of row 3.
  EXPECT_EQ(platform.cursor(), (CursorView{3, 25, true, console.state.cursorShape}));
}

TEST_F(ErrorStopTest, InTheMiddleOfALineOnlyTheEndOfLineComesFirst) {
  runThenStop([](Console& c) { characterOutput(c, "abc"); }, failure::kInvalid, 1004);
  EXPECT_EQ(platform.text(), screen({"abc", "Error 5 at pgm-ctr: 1004"}));
}

TEST_F(ErrorStopTest, RecordedFailureReplacesTheNumberAndIsCleared) {
  console.failure.record(failure::kOverflow);
  runThenStop([](Console&) {}, failure::kInvalid, 0);
  // The recorded overflow prints 6; the kInvalid passed in would have printed 5.
  EXPECT_EQ(platform.text(), screen({"", "Error 6 at pgm-ctr: 0"}));
  EXPECT_EQ(console.failure.number, failure::kNone);
}

TEST_F(ErrorStopTest, MessageIsWrittenInLightGreyOnBlack) {
  runThenStop([](Console& c) { c.state.textAttribute = 0x1f; }, failure::kInvalid, 675);
  EXPECT_EQ(console.state.textAttribute, 7);
  // "Error 5 at pgm-ctr: 675" fills columns 1 to 23 of row 2, below the empty first row.
  for (int column = 1; column <= 23; ++column) {
    EXPECT_EQ(platform.screen().at(2, column).attribute, 7) << column;
  }
}

}  // namespace
}  // namespace loadcoil::testing
