#pragma once

#include <map>
#include <string>
#include <vector>

#include "console/screen/screen.h"
#include "support/virtual_platform.h"

namespace loadcoil::testing {

// Expected screen contents by line number; lines not named are blank.
using Lines = std::map<int, std::string>;

// The whole screen as the platform shows it, with the given lines filled in.
inline std::string screenWith(const Lines& lines) {
  std::vector<std::string> rows(Screen::kHeight);
  for (const auto& [line, text] : lines) rows[line - 1] = text;
  return joinRows(rows);
}

}  // namespace loadcoil::testing
