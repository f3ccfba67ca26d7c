/*
 * Implements the fixture for console tests: its constructor clears the screen, and its helpers
 * write and read the output position in the console's state directly, so that no output is needed
 * to get there.
 */
#include "support/console_test.h"

#include "console/screen/output.h"

namespace loadcoil::testing {

void PrintTo(const Position& position, std::ostream* out) {
  *out << "{line " << position.line << ", column " << position.column << "}";
}

ConsoleTest::ConsoleTest(int columns) : platform(columns), console(platform) {
  clearScreen(console);
}

void ConsoleTest::moveTo(int line, int column) {
  console.state.outputLine = static_cast<std::uint8_t>(line);
  console.state.outputColumn = static_cast<std::uint8_t>(column);
}

Position ConsoleTest::position() const {
  return {console.state.outputLine, console.state.outputColumn};
}

}  // namespace loadcoil::testing
