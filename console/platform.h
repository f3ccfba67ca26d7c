#pragma once

#include <cstdint>
#include <optional>

#include "console/key_event.h"
#include "console/screen.h"

namespace loadcoil {

// Where the platform's text cursor stands and whether it shows.
struct CursorView {
  int line = 1;
  int column = 1;
  bool visible = false;
  std::uint16_t shape = 0x0607;
  bool operator==(const CursorView&) const = default;
};

// What the console needs of the machine: a place to show its cells and a
// keyboard. A platform that runs out of input (end of file, a vanished
// terminal, a used-up test script) throws RunEnded (console/run.h) from a key
// read, so that the run ends as a normal end does.
class Platform {
 public:
  virtual ~Platform() = default;

  // The text screen as found at start-up.
  virtual int columns() const { return 80; }
  virtual CursorView startCursor() const { return {}; }

  // Called after every console operation that changed the cells or the
  // cursor. The platform may defer showing it, but must show the latest state
  // before it waits for a key and in finish(). The screen is the console's
  // own and stays alive until finish(), so a platform may keep a reference.
  virtual void update(const Screen& screen, const CursorView& cursor) = 0;

  // A waiting key, taken so it is not seen again, or nothing. It never echoes;
  // it may wait briefly for input so that a polling loop does not spin.
  virtual std::optional<KeyEvent> pollKey() = 0;

  // Waits for the next key.
  virtual KeyEvent readKey() = 0;

  // The run has ended: show the final screen and give the machine back.
  virtual void finish(const Screen& screen, const CursorView& cursor) = 0;
};

}  // namespace loadcoil
