#include "console/screen/repeated_output.h"

#include <algorithm>
#include <string_view>

#include "console/screen/output.h"

namespace loadcoil {
namespace {

// Moves lines 1 to last up by count lines at once, blanking the lines that
// come free: the same as count single scrolls.
void shiftWindow(TextScreen& out, int last, std::uint64_t count) {
  Screen& screen = out.screen;
  const int shift = static_cast<int>(std::min<std::uint64_t>(count, last));
  for (int line = 1; line <= last; ++line) {
    for (int column = 1; column <= screen.width(); ++column) {
      screen.at(line, column) = line + shift <= last ? screen.at(line + shift, column)
                                                     : Cell{' ', out.state.textAttribute};
    }
  }
}

}  // namespace

void printRepeated(TextScreen& out, std::uint8_t byte, std::uint64_t count) {
  if (count == 0) return;
  const int width = out.screen.width();
  const int last = out.screen.height() - 1;
  ConsoleState& state = out.state;
  if (state.outputColumn == 0) {
    // The first byte carries out a pending scroll before it is written.
    shiftWindow(out, last, 1);
    state.outputColumn = 1;
  }

  // Cells from the output position to the end of the window.
  const std::uint64_t room = static_cast<std::uint64_t>(last - state.outputLine) * width +
                             (width - state.outputColumn + 1);
  if (count <= room) {
    const char one = static_cast<char>(byte);
    for (std::uint64_t i = 0; i < count; ++i) printStringItem(out, std::string_view(&one, 1));
    return;
  }

  // The last byte lands beyond the window: every line it passes below the
  // last one is one scroll. Counted from column 1 of the start line, the
  // last byte is at offset (column - 1) + count - 1.
  const std::uint64_t offset = (state.outputColumn - 1) + count - 1;
  const std::uint64_t lastByteLine = state.outputLine + offset / width;  // may exceed the window
  const int lastByteColumn = static_cast<int>(offset % width) + 1;
  const std::uint64_t scrolls = lastByteLine - last;
  shiftWindow(out, last, scrolls);

  // The bytes still visible run from the start position, moved up by the
  // scrolls (or from the top left corner when it scrolled out), to the last byte.
  int line = 1;
  int column = 1;
  if (scrolls < static_cast<std::uint64_t>(state.outputLine)) {
    line = state.outputLine - static_cast<int>(scrolls);
    column = state.outputColumn;
  }
  for (; line <= last; ++line, column = 1) {
    const int end = line == last ? lastByteColumn : width;
    for (; column <= end; ++column) out.screen.at(line, column) = Cell{byte, state.textAttribute};
  }

  // A last byte in column W waits with its scroll, as after any single item.
  state.outputLine = static_cast<std::uint8_t>(last);
  state.outputColumn = static_cast<std::uint8_t>(lastByteColumn == width ? 0 : lastByteColumn + 1);
  out.show();
}

}  // namespace loadcoil
