#define NCURSES_NOMACROS
#include "platform/terminal_view.h"

#include <curses.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "console/screen/cp437.h"
#include "platform/cp437_fallback.h"

namespace loadcoil {
namespace {

// Line 25 lies outside the text window and is always blank after the first
// clear screen, so a terminal of 24 lines shows the whole dialogue.
constexpr int kLinesNeeded = Screen::kHeight - 1;

// The PC colour attribute (its bits: console/screen/screen.h) as terminal
// attributes: a light background is reverse video, the bright bit bold, the
// top bit blink; 7 is normal.
attr_t attributesOf(std::uint8_t attribute) {
  const int foreground = attribute & 0x07;
  const int background = (attribute >> 4) & 0x07;
  attr_t result = A_NORMAL;
  if (background != 0 && foreground == 0) result |= A_REVERSE;
  if (attribute & 0x08) result |= A_BOLD;
  if (attribute & 0x80) result |= A_BLINK;
  return result;
}

bool sameLine(const Screen& a, const Screen& b, int line) {
  for (int column = 1; column <= a.width(); ++column) {
    if (!(a.at(line, column) == b.at(line, column))) return false;
  }
  return true;
}

}  // namespace

TerminalView::TerminalView(bool unicode) : unicode_(unicode) {
  for (int code = 0; code < 256; ++code) {
    glyphs_[code] = static_cast<wchar_t>(cp437ToUnicode(static_cast<std::uint8_t>(code)));
  }
}

void TerminalView::invalidate() {
  shown_.reset();
  noticeShown_ = false;
  cursorVisibility_ = -1;
  clearok(curscr, TRUE);
}

bool TerminalView::show(const Screen& screen, const CursorView& cursor) {
  if (COLS < screen.width() || LINES < kLinesNeeded) {
    showTooSmall(screen);
    return refresh();
  }
  if (noticeShown_) {
    werase(stdscr);
    noticeShown_ = false;
  }
  const int lines = std::min(LINES, screen.height());
  for (int line = 1; line <= lines; ++line) {
    if (!shown_ || !sameLine(*shown_, screen, line)) drawLine(screen, line);
  }
  shown_ = screen;
  showCursor(cursor);
  return refresh();
}

bool TerminalView::refresh() {
  // ncurses drops a failed write; what it leaves in errno tells.
  errno = 0;
  wrefresh(stdscr);
  return errno != EIO && errno != EPIPE && errno != ENXIO;
}

void TerminalView::showTooSmall(const Screen& screen) {
  if (!noticeShown_) {
    werase(stdscr);
    const std::string notice = "Das Terminal ist zu klein: loadcoil braucht " +
                               std::to_string(screen.width()) + " x " +
                               std::to_string(kLinesNeeded) + " Zeichen. Bitte vergroessern.";
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), -1);
    noticeShown_ = true;
    shown_.reset();
  }
  showCursor(CursorView{});
}

void TerminalView::drawLine(const Screen& screen, int line) {
  const int width = screen.width();
  if (unicode_) {
    std::array<cchar_t, 256> cells{};  // a line has at most 255 columns (8-bit)
    for (int column = 1; column <= width; ++column) {
      const Cell& cell = screen.at(line, column);
      const wchar_t text[2] = {glyphs_[cell.glyph], L'\0'};
      setcchar(&cells[column - 1], text, attributesOf(cell.attribute), 0, nullptr);
    }
    mvwadd_wchnstr(stdscr, line - 1, 0, cells.data(), width);
  } else {
    std::array<chtype, 256> cells{};
    for (int column = 1; column <= width; ++column) {
      const Cell& cell = screen.at(line, column);
      const FallbackGlyph glyph = cp437Fallback(cell.glyph);
      const chtype shown = glyph.lineDrawing ? NCURSES_ACS(glyph.lineDrawing)
                                             : static_cast<unsigned char>(glyph.ascii);
      cells[column - 1] = shown | attributesOf(cell.attribute);
    }
    mvwaddchnstr(stdscr, line - 1, 0, cells.data(), width);
  }
}

void TerminalView::showCursor(const CursorView& cursor) {
  const int visibility = cursor.visible ? 1 : 0;
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
  // A hidden cursor is left wherever the last output put it, which saves moving it.
  leaveok(stdscr, cursor.visible ? FALSE : TRUE);
  if (cursor.visible) wmove(stdscr, cursor.line - 1, cursor.column - 1);
}

}  // namespace loadcoil
