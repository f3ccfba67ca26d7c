/*
 * Reads keys until Enter and mirrors changes of the string on the console, with the cursor shown
 * meanwhile and its earlier state put back at the end. A key that fits no erasing case is appended
 * and echoed while there is room, and dropped after that.
 */
#include "console/line_editor.h"

#include "console/key_event.h"
#include "console/output.h"

namespace loadcoil {
namespace {

constexpr std::size_t kMaxLineLength = 255;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEscape = 27;

bool erasesOne(const KeyEvent& key) {
  return key.character == kBackspace || (key.character == 0 && key.scanCode == scan::kLeft);
}

// Moves the output position one cell back, across the start of a wrapped
// line; column 1 of line 1 stays where it is.
void oneCellBack(Console& console) {
  // A deferred scroll leaves column 0, which the test below would take for the start of a line, so
  // it is completed first.
  completeDeferredScroll(console);
  ConsoleState& state = console.state;
  if (state.outputColumn > 1) {
    --state.outputColumn;
  } else if (state.outputLine > 1) {
    --state.outputLine;
    state.outputColumn = static_cast<std::uint8_t>(console.screen.width());
  }
}

void eraseLast(Console& console, std::string& line) {
  line.pop_back();
  oneCellBack(console);
  characterOutput(console, " ");
  oneCellBack(console);
  console.show();
}

}  // namespace

std::string editLine(Console& console) {
  const bool wasHidden = console.state.cursorHidden;
  console.state.cursorHidden = false;
  console.show();

  std::string line;
  for (KeyEvent key = console.platform.readKey(); key.character != kEnter;
       key = console.platform.readKey()) {
    if (erasesOne(key)) {
      // With nothing typed, erasing does nothing, so text before the input stays.
      if (!line.empty()) eraseLast(console, line);
    } else if (key.character == kEscape) {
      while (!line.empty()) eraseLast(console, line);
    } else if (line.size() < kMaxLineLength) {
      line += static_cast<char>(key.character);
      characterOutput(console, line.substr(line.size() - 1));
    }
  }

  console.state.cursorHidden = wasHidden;
  console.show();
  return line;
}

}  // namespace loadcoil
