/*
 * Turns a polled key into a string whose length tells the cases apart: empty, one character, or
 * two for a scan code.
 */
#include "console/keyboard/key_poll.h"

#include <optional>

namespace loadcoil {

std::string keyPoll(Keyboard& keyboard) {
  const std::optional<KeyEvent> key = keyboard.pollKey();
  if (!key) return {};
  if (key->character != 0) return std::string(1, static_cast<char>(key->character));
  return std::string{'\0', static_cast<char>(key->scanCode)};
}

bool stringEqual(std::string_view a, std::string_view b) {
  return a == b;
}

}  // namespace loadcoil
