/*
 * Turns screen cells into trimmed UTF-8 rows and brings expected rows to the same form, so that a
 * comparison is one between two strings. screenWith places lines by number and hands them to
 * screen, which pads, trims and joins them.
 */
#include "support/expected_screen.h"

#include <gtest/gtest.h>

#include "console/screen/cp437.h"

namespace loadcoil::testing {
namespace {

void trim(std::string& row) {
  // For a row of blanks only, find_last_not_of gives npos; adding 1 wraps to 0, so the whole row
  // is erased.
  row.erase(row.find_last_not_of(' ') + 1);
}

}  // namespace

std::vector<std::string> screenRows(const Screen& cells) {
  std::vector<std::string> rows;
  for (int line = 1; line <= cells.height(); ++line) {
    std::string row;
    for (int column = 1; column <= cells.width(); ++column) {
      row += cp437ToUtf8(cells.at(line, column).glyph);
    }
    trim(row);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string screen(std::vector<std::string> rows) {
  // This only records a test failure; the resize then cuts the surplus rows.
  if (rows.size() > Screen::kHeight)
    ADD_FAILURE() << "an expected screen of " << rows.size() << " rows";
  rows.resize(Screen::kHeight);
  std::string text;
  for (std::string& row : rows) {
    trim(row);
    text += row + '\n';
  }
  return text;
}

std::string screenWith(const Lines& lines) {
  std::vector<std::string> rows(Screen::kHeight);
  for (const auto& [line, text] : lines) {
    if (line < 1 || line > Screen::kHeight) {
      ADD_FAILURE() << "an expected screen with a line " << line;
      continue;
    }
    rows[line - 1] = text;
  }
  return screen(std::move(rows));
}

}  // namespace loadcoil::testing
