/*
 * Supplies the calculator tests with screen rows, key sequences and a way to run a complete
 * dialogue. The row builders turn a pass's answers and results into the text the screen must show,
 * and keysOf turns the same answers into the keys that produce it. Dialogue runs the calculator on
 * its virtual platform and keeps the exit status and values for the test to look at.
 */
#include "support/dialogue.h"

#include "calculator/calculator.h"
#include "console/session/console.h"
#include "console/session/run.h"

namespace loadcoil::testing {

const std::vector<std::string> kBannerRows = {
    "          ├███──────────────────────────────────────────────o───╢",
    "        ┌─┴─┐                                                   ║",
    "       ┌┘   └┐                                                  ║",
    "      ┌┘     └┐ Verkürzte Antenne (< Lambda/4)-Spulenberechnung ║",
    "      │       │ Berechnung nach cq ZUBL 1/95 - Artikel by XOMBE ║",
    "      │       │                                                 ║",
    "      │       │                                       von VELKU ║",
    "      └───────┴─────────────────────────────────────────────────╨─────",
};

const std::string kMenuRow = "Noch eine Berechnung? (a=Antenne, s=Spule, b=Bild, n=nein)";

// The answers must stand in the order the questions are asked. No menu key is added, so a caller
// that wants the run to go on or end there appends its own.
std::string keysOf(const FirstPass& p) {
  std::string keys;
  for (std::string_view answer : {p.antennaLength, p.wireDiameter, p.frequency, p.cableImpedance,
                                  p.coilLength, p.coilDiameter}) {
    keys += std::string(answer) + '\r';
  }
  return keys;
}

// Builds the 23 rows of an undisturbed first pass: 8 of banner and 15 of dialogue, down to the
// menu. Answers are shown as typed, and results are taken as ready text from p.
std::vector<std::string> firstPassRows(const FirstPass& p) {
  std::vector<std::string> rows = kBannerRows;
  rows.insert(rows.end(), {
                              "",
                              "Antennenlänge (m)     ? " + std::string(p.antennaLength),
                              "Drahtdurchmesser (mm) ? " + std::string(p.wireDiameter),
                              "Frequenz (MHz)        ? " + std::string(p.frequency),
                              "Impedanz Kabel (Ω)    ? " + std::string(p.cableImpedance),
                              "",
                              "Induktivität L =        " + std::string(p.inductance) + "  uH",
                              "",
                              "Länge der Spule (cm)   ? " + std::string(p.coilLength),
                              "Durchmesser (cm)       ? " + std::string(p.coilDiameter),
                              "",
                              "Windungen               " + std::string(p.turns),
                              "Abgriff für Kabel       " + std::string(p.tap),
                              "",
                              kMenuRow,
                          });
  return rows;
}

std::vector<std::string> sketchRows(int turns, int tap, int coilRows,
                                    std::string_view antennaLength) {
  // The glyphs take several bytes in UTF-8, so the string constructor that repeats a single char
  // cannot be used.
  const auto repeated = [](int count, std::string_view glyph) {
    std::string text;
    for (int i = 0; i < count; ++i) text += glyph;
    return text;
  };
  std::vector<std::string> rows = {"      Einspeisepunkt", " TX───" + repeated(tap, "─") + "┐"};
  // The row that carries the labels. With 5 coil rows it is the third; with 4 it is the second,
  // the upper of the two middle ones, as the division drops the remainder.
  const int middle = (1 + coilRows) / 2;
  for (int row = 1; row <= coilRows; ++row) {
    if (row == middle) {
      rows.push_back("  Masse" + repeated(turns, "│") + "Ant. " + std::string(antennaLength) +
                     " m");
    } else {
      rows.push_back("       " + repeated(turns, "│"));
    }
  }
  rows.push_back("");
  rows.push_back("          Windungen =  " + std::to_string(turns) +
                 "      Speisepunkt =  " + std::to_string(tap));
  return rows;
}

// The console lives only for this call, while platform, values and status belong to the Dialogue
// and can be examined afterwards. Returning the object lets a test run it and go on in one
// expression.
Dialogue& Dialogue::run() {
  Console console(platform);
  status = runSession(console, [this](Console& c) { runCalculator(c, values); });
  return *this;
}

// Searches upwards from the bottom row, past the empty ones; a screen with no text gives an empty
// string.
std::string Dialogue::lastLine() const {
  const std::vector<std::string> all = rows();
  for (auto row = all.rbegin(); row != all.rend(); ++row) {
    if (!row->empty()) return *row;
  }
  return {};
}

}  // namespace loadcoil::testing
