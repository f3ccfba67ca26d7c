/*
 * Turns the cell grid into UTF-8 text, dropping the colour attributes; the joined text is built
 * from the rows.
 */
#include "console/screen/screen_text.h"

#include "console/screen/cp437.h"

namespace loadcoil {

std::vector<std::string> screenRows(const Screen& screen) {
  std::vector<std::string> rows;
  rows.reserve(screen.height());
  for (int line = 1; line <= screen.height(); ++line) {
    std::string row;
    for (int column = 1; column <= screen.width(); ++column) {
      row += cp437ToUtf8(screen.at(line, column).glyph);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string screenText(const Screen& screen) {
  std::string text;
  for (const std::string& row : screenRows(screen)) {
    // A row holds at least one byte per cell, so text is empty only before the first row.
    if (!text.empty()) text += '\n';
    text += row;
  }
  return text;
}

}  // namespace loadcoil
