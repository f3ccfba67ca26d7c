/*
 * Writes the program's heading, a framed antenna drawing with the title, row by row from the
 * current output position. It clears nothing itself, so the screen has to be cleared beforehand.
 */
#include <string_view>

#include "calculator/calculator.h"
#include "console/screen/cp437.h"
#include "console/screen/output.h"

namespace loadcoil {

namespace {

// The last character of rows 1 to 7 and the ╨ of row 8 stand in column 65.
constexpr std::string_view kBannerRows[] = {
    "          ├███──────────────────────────────────────────────o───╢"_cp437,
    "        ┌─┴─┐                                                   ║"_cp437,
    "       ┌┘   └┐                                                  ║"_cp437,
    "      ┌┘     └┐ Verkürzte Antenne (< Lambda/4)-Spulenberechnung ║"_cp437,
    "      │       │ Berechnung nach cq ZUBL 1/95 - Artikel by XOMBE ║"_cp437,
    "      │       │                                                 ║"_cp437,
    "      │       │                                       von VELKU ║"_cp437,
    "      └───────┴─────────────────────────────────────────────────╨─────"_cp437,
};

}  // namespace

void printBanner(Console& console) {
  // The longest row ends in column 70, five past the ╨, so on the 80-column screen none wraps.
  for (std::string_view row : kBannerRows) {
    printStringItem(console, row);
    endOfLine(console);
  }
}

}  // namespace loadcoil
