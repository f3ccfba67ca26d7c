#pragma once

#include <string>
#include <vector>

#include "console/screen/screen.h"

namespace loadcoil {

// The screen as 25 rows of UTF-8 text, every cell kept (trailing blanks too).
std::vector<std::string> screenRows(const Screen& screen);

// The screen as one string, rows joined by "\n".
std::string screenText(const Screen& screen);

}  // namespace loadcoil
