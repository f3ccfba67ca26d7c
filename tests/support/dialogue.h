#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/calc_values.h"
#include "support/expected_screen.h"
#include "support/virtual_platform.h"

namespace loadcoil::testing {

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

// The eight banner rows as UTF-8.
extern const std::vector<std::string> kBannerRows;
extern const std::string kMenuRow;

// The answers of a first pass as typed, and the results it prints.
struct FirstPass {
  std::string_view antennaLength, wireDiameter, frequency, cableImpedance;
  std::string_view coilLength, coilDiameter;
  std::string_view inductance, turns, tap;
};

// A 10 m whip of 2 mm wire on 3.6 MHz with a 50 ohm cable, its coil wound on a
// former 10 cm long and 5 cm across: 24 uH, 35 turns, the cable at turn 11.
inline constexpr FirstPass kTenMetreWhip = {"10", "2", "3.6", "50", "10", "5", "24", "35", "11"};
// A 5 m whip of 1.5 mm wire on 7.05 MHz, 50 ohm, on a former 8 cm by 4 cm:
// 12 uH, 28 turns, the cable at turn 8.
inline constexpr FirstPass kFiveMetreWhip = {"5", "1.5", "7.05", "50", "8", "4", "12", "28", "8"};

// The six answers, each followed by Enter.
std::string keysOf(const FirstPass& pass);
// The screen when the menu first waits: banner, questions, results, menu.
std::vector<std::string> firstPassRows(const FirstPass& pass);

// The coil sketch of whole numbers of turns and coil rows, the middle row
// labelled with the antenna length as a number item prints it, and its footer.
std::vector<std::string> sketchRows(int turns, int tap, int coilRows,
                                    std::string_view antennaLength = "10");

}  // namespace loadcoil::testing
