#include "console/session/number_item.h"

#include <gtest/gtest.h>

#include <limits>

#include "console/screen/cp437.h"
#include "console/screen/output.h"
#include "console/session/run.h"
#include "support/console_test.h"

namespace loadcoil::testing {
namespace {

using NumberItemTest = ConsoleTest;

// " 25 " is four characters with its sign and trailing blank: at column 78 it
// does not fit and goes to the next line, at column 77 it fills the line.
TEST_F(NumberItemTest, LineFitCountsTheSignAndTheTrailingBlank) {
  characterOutput(console, std::string(77, 'x'));
  printNumberItem7(console, 25);
  EXPECT_EQ(platform.text(), screen({std::string(77, 'x'), " 25"}));
  EXPECT_EQ(position(), (Position{2, 5}));

  clearScreen(console);
  characterOutput(console, std::string(76, 'x'));
  printNumberItem7(console, 25);
  EXPECT_EQ(platform.text(), screen({std::string(76, 'x') + " 25"}));
  EXPECT_EQ(position(), (Position{2, 1}));
}

TEST_F(NumberItemTest, PrecisionFollowsTheItem) {
  printNumberItem7(console, 12345678);
  printNumberItem15(console, 12345678);
  EXPECT_EQ(platform.text(), screen({" 1.234568E+7  12345678"}));
}

TEST_F(NumberItemTest, InfinityPrintsNothingAndStopsWithOverflow) {
  characterOutput(console, "Induktivität = "_cp437);
  EXPECT_THROW(printNumberItem15(console, Working::infinity()), RunEnded);
  EXPECT_EQ(platform.text(), screen({"Induktivität =", "Error 6 at pgm-ctr: 0"}));
}

}  // namespace
}  // namespace loadcoil::testing
