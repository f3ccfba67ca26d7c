/*
 * Edits one line in place: a change to the string is matched on the screen, so the two stay in
 * step until Enter, which is neither stored nor echoed. Erasing needs a non-empty string, which
 * keeps it off a prompt written before the input.
 */
#include "console/keyboard/line_editor.h"

#include "console/keyboard/keys.h"
#include "console/screen/output.h"

namespace loadcoil {
namespace {

// A line holds at most 255 characters, the most an 8-bit length can count.
constexpr std::size_t kMaxLineLength = 255;

bool erasesOne(const KeyEvent& pressed) {
  return pressed.character == code::kBackspace || pressed == key::kLeft;
}

void eraseLast(TextScreen& out, std::string& line) {
  line.pop_back();
  oneCellBack(out);
  // The space blanks the cell but moves the position forward again, hence the second step back.
  characterOutput(out, " ");
  oneCellBack(out);
  out.show();
}

}  // namespace

std::string editLine(TextScreen& out, Keyboard& keyboard) {
  const bool wasHidden = out.state.cursorHidden;
  out.state.cursorHidden = false;
  out.show();

  std::string line;
  for (KeyEvent pressed = keyboard.readKey(); pressed.character != code::kEnter;
       pressed = keyboard.readKey()) {
    if (erasesOne(pressed)) {
      if (!line.empty()) eraseLast(out, line);
    } else if (pressed.character == code::kEscape) {
      while (!line.empty()) eraseLast(out, line);
    } else if (line.size() < kMaxLineLength) {
      line += static_cast<char>(pressed.character);
      characterOutput(out, line.substr(line.size() - 1));
    }
  }

  out.state.cursorHidden = wasHidden;
  out.show();
  return line;
}

}  // namespace loadcoil
