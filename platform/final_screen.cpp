/*
 * Turns the screen into plain text and writes it to a descriptor: each row is trimmed and
 * translated glyph by glyph, then the rows are joined and the empty tail is cut.
 */
#include "platform/final_screen.h"

#include <cerrno>
#include <system_error>

#include "console/screen/cp437.h"
#include "platform/cp437_fallback.h"
#include "platform/fd_io.h"

namespace loadcoil {
namespace {

bool isBlank(const Cell& cell) {
  return cell.glyph == ' ' || cell.glyph == 0;
}

std::string lineText(const Screen& screen, int line, bool unicode) {
  // Columns count from 1, so a wholly blank row leaves last at 0 and gives an empty string.
  int last = screen.width();
  while (last >= 1 && isBlank(screen.at(line, last))) --last;
  std::string text;
  for (int column = 1; column <= last; ++column) {
    const std::uint8_t glyph = screen.at(line, column).glyph;
    if (unicode) {
      text += cp437ToUtf8(glyph);
    } else {
      text += cp437Fallback(glyph).ascii;
    }
  }
  return text;
}

}  // namespace

std::string finalScreenText(const Screen& screen, bool unicode) {
  std::string text;
  std::size_t keep = 0;  // length of text up to the last line that is not empty
  for (int line = 1; line < screen.height(); ++line) {
    const std::string row = lineText(screen, line, unicode);
    text += row;
    text += '\n';
    // Empty rows between filled ones survive: "A", "", "B", "" moves keep to 2, then 5, and the
    // resize drops only the sixth character.
    if (!row.empty()) keep = text.size();
  }
  text.resize(keep);
  return text;
}

void writeFinalScreen(int fd, const Screen& screen, bool unicode) {
  const std::string text = finalScreenText(screen, unicode);
  if (!writeAll(fd, text)) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot write the final screen to standard output");
  }
}

}  // namespace loadcoil
