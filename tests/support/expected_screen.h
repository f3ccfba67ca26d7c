#pragma once

#include <map>
#include <string>
#include <vector>

#include "console/screen/screen.h"

namespace loadcoil::testing {

// Screens are compared whole, as text: the 25 rows in UTF-8, each without its
// trailing blanks and ended by "\n". VirtualPlatform::text() gives the screen
// shown in this form; screen() and screenWith() give the one expected.

// The 25 rows of the cells as UTF-8, trailing blanks trimmed.
std::vector<std::string> screenRows(const Screen& cells);

// Expected rows from line 1 down; the lines below them are blank.
std::string screen(std::vector<std::string> rows);

// Expected rows by line number; the lines not named are blank.
using Lines = std::map<int, std::string>;
std::string screenWith(const Lines& lines);

}  // namespace loadcoil::testing
