#pragma once

#include <array>
#include <optional>

#include "console/screen/screen.h"
#include "console/session/platform.h"

namespace loadcoil {

// Shows the cells at the terminal's top left through ncurses: code page 437
// glyphs as Unicode, or where the locale is not UTF-8 as line drawing and
// ASCII look-alikes; attribute 7 in the terminal's normal colours. A terminal
// smaller than the text window shows a notice instead until it is enlarged.
class TerminalView {
 public:
  explicit TerminalView(bool unicode);

  // Draws the lines that changed since the last show, places the cursor and
  // sends it all to the terminal. False when the terminal refused the output
  // (EIO, EPIPE, ENXIO): it has gone.
  bool show(const Screen& screen, const CursorView& cursor);
  // The terminal's content is unknown (a resize, a stop): the next show draws all.
  void invalidate();

 private:
  void showTooSmall(const Screen& screen);
  bool refresh();
  void drawLine(const Screen& screen, int line);
  void showCursor(const CursorView& cursor);

  bool unicode_;
  std::array<wchar_t, 256> glyphs_;
  std::optional<Screen> shown_;  // what the terminal shows; nothing when unknown
  bool noticeShown_ = false;
  int cursorVisibility_ = -1;  // as last given to curs_set; -1 when unknown
};

}  // namespace loadcoil
