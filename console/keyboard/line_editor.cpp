#include "console/keyboard/line_editor.h"

#include "console/keyboard/key_event.h"
#include "console/screen/output.h"

namespace loadcoil {
namespace {

constexpr std::size_t kMaxLineLength = 255;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEscape = 27;

bool erasesOne(const KeyEvent& key) {
  return key.character == kBackspace || (key.character == 0 && key.scanCode == scan::kLeft);
}

void eraseLast(TextScreen& out, std::string& line) {
  line.pop_back();
  oneCellBack(out);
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
  for (KeyEvent key = keyboard.readKey(); key.character != kEnter; key = keyboard.readKey()) {
    if (erasesOne(key)) {
      if (!line.empty()) eraseLast(out, line);
    } else if (key.character == kEscape) {
      while (!line.empty()) eraseLast(out, line);
    } else if (line.size() < kMaxLineLength) {
      line += static_cast<char>(key.character);
      characterOutput(out, line.substr(line.size() - 1));
    }
  }

  out.state.cursorHidden = wasHidden;
  out.show();
  return line;
}

}  // namespace loadcoil
