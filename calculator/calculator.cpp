/*
 * Runs the dialogue as a loop over steps, each choosing its successor, until the goodbye returns.
 * The passes share the caller's CalcValues: the coil step needs the inductance and loading
 * reactance that the antenna step stored, so the first round goes through the antenna.
 */
#include "calculator/calculator.h"

#include <string_view>

#include "calculator/antenna_pass.h"
#include "calculator/coil_pass.h"
#include "calculator/coil_sketch.h"
#include "console/keyboard/key_poll.h"
#include "console/screen/cp437.h"
#include "console/screen/output.h"

namespace loadcoil {

namespace {

// The menu can lead back to freshStart, coil or menu; antenna follows only freshStart, and poll
// only menu.
enum class Step { freshStart, antenna, coil, menu, poll, goodbye };

// The menu's keys as the key poll gives them: one lower-case letter each.
constexpr std::string_view kAntennaKey = "a";
constexpr std::string_view kCoilKey = "s";  // Spule
constexpr std::string_view kNoKey = "n";
constexpr std::string_view kPictureKey = "b";  // Bild

void printMenu(Console& console) {
  endOfLine(console);
  printStringItem(console, "Noch eine Berechnung? (a=Antenne, s=Spule, b=Bild, n=nein)"_cp437);
  endOfLine(console);
}

void printGoodbye(Console& console) {
  endOfLine(console);
  printStringItem(console, "und tschüß"_cp437);
  endOfLine(console);
}

// Polls until one of the four menu keys; every other key is ignored silently.
Step pollMenu(Console& console, CalcValues& values) {
  for (;;) {
    values.menuKey = keyPoll(console.platform);
    if (stringEqual(values.menuKey, kAntennaKey)) return Step::freshStart;
    if (stringEqual(values.menuKey, kCoilKey)) return Step::coil;
    if (stringEqual(values.menuKey, kNoKey)) return Step::goodbye;
    if (stringEqual(values.menuKey, kPictureKey)) {
      // The sketch clears the screen and the menu with it, so the menu is printed again before
      // polling goes on.
      drawCoilSketch(console, values);
      return Step::menu;
    }
  }
}

}  // namespace

void runCalculator(Console& console, CalcValues& values) {
  Step step = Step::freshStart;
  for (;;) {
    switch (step) {
      case Step::freshStart:
        clearScreen(console);
        printBanner(console);
        step = Step::antenna;
        break;
      case Step::antenna:
        antennaPass(console, values);
        step = Step::coil;
        break;
      // Also entered straight from the menu with "s": a second coil then starts from the stored
      // inductance, without new antenna questions.
      case Step::coil:
        printInductanceLine(console, values);
        coilPass(console, values);
        step = Step::menu;
        break;
      case Step::menu:
        printMenu(console);
        step = Step::poll;
        break;
      case Step::poll:
        step = pollMenu(console, values);
        break;
      case Step::goodbye:
        printGoodbye(console);
        return;
    }
  }
}

}  // namespace loadcoil
