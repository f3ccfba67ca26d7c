#pragma once

#include <cstdint>

#include "console/screen/screen.h"

namespace loadcoil {

// A cursor shape is its first and last scan line in the high and low byte.
// The colour text modes' cells are 8 scan lines high, and their usual cursor
// is the underline in lines 6 and 7.
inline constexpr std::uint16_t kUnderlineCursor = 0x0607;

// Where the platform's text cursor stands and whether it shows.
struct CursorView {
  int line = 1;
  int column = 1;
  bool visible = false;
  std::uint16_t shape = kUnderlineCursor;
  bool operator==(const CursorView&) const = default;
};

// What the screen output needs of the machine: the text screen as found at
// start-up and a place to show the cells.
class Display {
 public:
  virtual ~Display() = default;

  virtual int columns() const { return 80; }
  virtual CursorView startCursor() const { return {}; }

  // Called after every console operation that changed the cells or the
  // cursor. The display may defer showing it, but must show the latest state
  // before it waits for a key and in finish(). The screen is the console's
  // own and stays alive until finish(), so a display may keep a reference.
  // A display whose machine has gone (a signal to end, a vanished terminal)
  // throws RunEnded (console/session/run.h) from here to end the run.
  virtual void update(const Screen& screen, const CursorView& cursor) = 0;

  // The run has ended: show the final screen and give the machine back.
  virtual void finish(const Screen& screen, const CursorView& cursor) = 0;
};

}  // namespace loadcoil
