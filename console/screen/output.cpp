#include "console/screen/output.h"

#include <algorithm>
#include <cstddef>

namespace loadcoil {
namespace {

int windowLastLine(const TextScreen& out) {
  return out.screen.height() - 1;
}

// Lines 2 to 24 move up by one, line 24 becomes blank; line 25 is not part of the window.
void scrollWindow(TextScreen& out) {
  Screen& screen = out.screen;
  const int last = windowLastLine(out);
  // The lines are stored one after another, so lines 2 to 24 move as one block.
  Cell* const window = &screen.at(1, 1);
  std::copy(window + screen.width(), window + static_cast<std::ptrdiff_t>(last) * screen.width(),
            window);
  std::fill(&screen.at(last, 1), &screen.at(last, 1) + screen.width(),
            Cell{' ', out.state.textAttribute});
}

void scrollIfDeferred(TextScreen& out) {
  if (out.state.outputColumn != 0) return;
  scrollWindow(out);
  out.state.outputColumn = 1;
}

// Column 1 of the next line; on the window's last line the window scrolls instead.
void nextLine(TextScreen& out) {
  ConsoleState& state = out.state;
  if (state.outputLine == windowLastLine(out)) {
    scrollWindow(out);
  } else {
    ++state.outputLine;
  }
  state.outputColumn = 1;
}

void writeBytes(TextScreen& out, std::string_view bytes) {
  ConsoleState& state = out.state;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    scrollIfDeferred(out);
    out.screen.at(state.outputLine, state.outputColumn) =
        Cell{static_cast<std::uint8_t>(bytes[i]), state.textAttribute};
    const bool lastByte = i + 1 == bytes.size();
    if (state.outputColumn < out.screen.width()) {
      ++state.outputColumn;
    } else if (lastByte && state.outputLine == windowLastLine(out)) {
      state.outputColumn = 0;  // the scroll waits for the next output
    } else {
      nextLine(out);
    }
  }
}

void lineEnd(TextScreen& out) {
  scrollIfDeferred(out);
  nextLine(out);
}

}  // namespace

void characterOutput(TextScreen& out, std::string_view bytes) {
  writeBytes(out, bytes);
  out.show();
}

void endOfLine(TextScreen& out) {
  lineEnd(out);
  out.show();
}

void printStringItem(TextScreen& out, std::string_view text) {
  const std::size_t width = out.screen.width();
  const std::size_t column = out.state.outputColumn;
  // Column 0 (a deferred scroll) lets every text of at most W bytes fit.
  if (text.size() <= width && column != 0 && column + text.size() - 1 > width) lineEnd(out);
  writeBytes(out, text);
  out.show();
}

void clearScreen(TextScreen& out) {
  Screen& screen = out.screen;
  for (int line = 1; line <= screen.height(); ++line) {
    for (int column = 1; column <= screen.width(); ++column) {
      screen.at(line, column) = Cell{' ', out.state.textAttribute};
    }
  }
  out.state.outputLine = 1;
  out.state.outputColumn = 1;
  out.show();
}

void oneCellBack(TextScreen& out) {
  scrollIfDeferred(out);
  ConsoleState& state = out.state;
  if (state.outputColumn > 1) {
    --state.outputColumn;
  } else if (state.outputLine > 1) {
    --state.outputLine;
    state.outputColumn = static_cast<std::uint8_t>(out.screen.width());
  }
}

void placeAtStart(TextScreen& out, const CursorView& start) {
  ConsoleState& state = out.state;
  state.cursorShape = start.shape;
  state.cursorHidden = true;
  state.textAttribute = kLightGreyOnBlack;
  state.outputColumn = static_cast<std::uint8_t>(start.column);
  if (start.line >= out.screen.height()) {
    state.outputLine = static_cast<std::uint8_t>(windowLastLine(out));
    lineEnd(out);
  } else {
    state.outputLine = static_cast<std::uint8_t>(start.line);
  }
  out.show();
}

}  // namespace loadcoil
