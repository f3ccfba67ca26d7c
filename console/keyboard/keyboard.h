#pragma once

#include <optional>

#include "console/keyboard/keys.h"

namespace loadcoil {

// What the keyboard input needs of the machine. A keyboard that runs out of
// input (end of file, a vanished terminal, a used-up test script) throws
// RunEnded (console/session/run.h) from a key read, so that the run ends as
// a normal end does.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // A waiting key, taken so it is not seen again, or nothing. It never echoes;
  // it may wait briefly for input so that a polling loop does not spin.
  virtual std::optional<KeyEvent> pollKey() = 0;

  // Waits for the next key.
  virtual KeyEvent readKey() = 0;
};

}  // namespace loadcoil
