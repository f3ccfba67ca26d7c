#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/calc_values.h"
#include "support/virtual_platform.h"

namespace loadcoil::testing {

// The eight banner rows as UTF-8.
extern const std::vector<std::string> kBannerRows;

// The screen of a first pass with example 1 (10, 2, 3.6, 50, then 10, 5).
std::vector<std::string> exampleOneScreen();

// Runs the whole dialogue on a virtual 80-column screen with scripted keys;
// the run ends when the keys run out (or earlier, by the goodbye or an error).
struct Dialogue {
  VirtualPlatform platform;
  CalcValues values;
  int status = -1;

  explicit Dialogue(std::string_view keys = {}) { platform.type(keys); }
  Dialogue& run();
  std::vector<std::string> rows() const { return platform.rows(); }
  // The last row that is not blank.
  std::string lastLine() const;
};

// Expected screens are compared whole: 25 rows, trailing blanks trimmed.
inline std::string screen(std::vector<std::string> rows) {
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return joinRows(rows);
}

}  // namespace loadcoil::testing
