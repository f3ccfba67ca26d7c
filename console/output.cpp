#include "console/output.h"

namespace loadcoil {
namespace {

int windowLastLine(const Console& console) {
  return console.screen.height() - 1;
}

// Lines 2 to 24 move up by one, line 24 becomes blank; line 25 is not part of the window.
void scrollWindow(Console& console) {
  Screen& screen = console.screen;
  const int last = windowLastLine(console);
  for (int line = 1; line < last; ++line) {
    for (int column = 1; column <= screen.width(); ++column) {
      screen.at(line, column) = screen.at(line + 1, column);
    }
  }
  for (int column = 1; column <= screen.width(); ++column) {
    screen.at(last, column) = Cell{' ', console.state.textAttribute};
  }
}

void scrollIfDeferred(Console& console) {
  if (console.state.outputColumn != 0) return;
  scrollWindow(console);
  console.state.outputColumn = 1;
}

// Column 1 of the next line; on the window's last line the window scrolls instead.
void nextLine(Console& console) {
  ConsoleState& state = console.state;
  if (state.outputLine == windowLastLine(console)) {
    scrollWindow(console);
  } else {
    ++state.outputLine;
  }
  state.outputColumn = 1;
}

void writeBytes(Console& console, std::string_view bytes) {
  ConsoleState& state = console.state;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    scrollIfDeferred(console);
    console.screen.at(state.outputLine, state.outputColumn) =
        Cell{static_cast<std::uint8_t>(bytes[i]), state.textAttribute};
    const bool lastByte = i + 1 == bytes.size();
    if (state.outputColumn < console.screen.width()) {
      ++state.outputColumn;
    } else if (lastByte && state.outputLine == windowLastLine(console)) {
      state.outputColumn = 0;  // the scroll waits for the next output
    } else {
      nextLine(console);
    }
  }
}

void lineEnd(Console& console) {
  scrollIfDeferred(console);
  nextLine(console);
}

}  // namespace

void characterOutput(Console& console, std::string_view bytes) {
  writeBytes(console, bytes);
  console.show();
}

void endOfLine(Console& console) {
  lineEnd(console);
  console.show();
}

void printStringItem(Console& console, std::string_view text) {
  const std::size_t width = console.screen.width();
  const std::size_t column = console.state.outputColumn;
  // Column 0 (a deferred scroll) lets every text of at most W bytes fit.
  if (text.size() <= width && column != 0 && column + text.size() - 1 > width) lineEnd(console);
  writeBytes(console, text);
  console.show();
}

void clearScreen(Console& console) {
  Screen& screen = console.screen;
  for (int line = 1; line <= screen.height(); ++line) {
    for (int column = 1; column <= screen.width(); ++column) {
      screen.at(line, column) = Cell{' ', console.state.textAttribute};
    }
  }
  console.state.outputLine = 1;
  console.state.outputColumn = 1;
  console.show();
}

void completeDeferredScroll(Console& console) {
  if (console.state.outputColumn != 0) return;
  scrollIfDeferred(console);
  console.show();
}

}  // namespace loadcoil
