#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "console/session/console.h"
#include "support/expected_screen.h"
#include "support/virtual_platform.h"

namespace loadcoil::testing {

// An output position as ConsoleState holds it: column 0 while a scroll is deferred.
struct Position {
  int line;
  int column;
  bool operator==(const Position&) const = default;
};
void PrintTo(const Position& position, std::ostream* out);

// The console of one run on a virtual screen, cleared as a run begins, with
// the output position set and read directly.
class ConsoleTest : public ::testing::Test {
 protected:
  explicit ConsoleTest(int columns = 80);

  void moveTo(int line, int column);
  Position position() const;

  VirtualPlatform platform;
  Console console;
};

}  // namespace loadcoil::testing
