/*
 * Checks that a new Console takes its output position from the platform's cursor and starts with
 * the cursor hidden and text attribute 7.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "support/virtual_platform.h"

namespace loadcoil {
namespace {

TEST(ConsoleStartTest, StartsHiddenAtTheCursorOfThePlatform) {
  testing::VirtualPlatform platform(80, {3, 5, false, 0x0607});
  Console console(platform);
  EXPECT_EQ(console.state.outputLine, 3);
  EXPECT_EQ(console.state.outputColumn, 5);
  EXPECT_TRUE(console.state.cursorHidden);
  EXPECT_EQ(console.state.textAttribute, 7);
}

}  // namespace
}  // namespace loadcoil
