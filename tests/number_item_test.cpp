#include "console/session/number_item.h"

#include <gtest/gtest.h>

#include <limits>

#include "console/screen/output.h"
#include "console/session/run.h"
#include "support/virtual_platform.h"
#include "console/session/console.h"

namespace loadcoil {
namespace {

class NumberItemTest : public ::testing::Test {
 protected:
  testing::VirtualPlatform platform;
  Console console{platform};
};

// " 25 " is four characters with its sign and trailing blank: at column 78 it
// does not fit and goes to the next line, at column 77 it fills the line.
TEST_F(NumberItemTest, LineFitCountsTheSignAndTheTrailingBlank) {
  characterOutput(console, std::string(77, 'x'));
  printNumberItem7(console, 25);
  EXPECT_EQ(platform.rows()[1], " 25");
  EXPECT_EQ(console.state.outputColumn, 5);

  clearScreen(console);
  characterOutput(console, std::string(76, 'x'));
  printNumberItem7(console, 25);
  EXPECT_EQ(platform.rows()[0], std::string(76, 'x') + " 25");
  EXPECT_EQ(console.state.outputLine, 2);
  EXPECT_EQ(console.state.outputColumn, 1);
}

TEST_F(NumberItemTest, PrecisionFollowsTheItem) {
  printNumberItem7(console, 12345678);
  printNumberItem15(console, 12345678);
  EXPECT_EQ(platform.rows()[0], " 1.234568E+7  12345678");
}

TEST_F(NumberItemTest, InfinityPrintsNothingAndStopsWithOverflow) {
  characterOutput(console, "Induktivit\x84t = ");
  EXPECT_THROW(printNumberItem15(console, Working::infinity()), RunEnded);
  EXPECT_EQ(platform.rows()[0], "Induktivität =");
  EXPECT_EQ(platform.rows()[1], "Error 6 at pgm-ctr: 0");
}

}  // namespace
}  // namespace loadcoil
