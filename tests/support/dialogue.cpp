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

std::vector<std::string> exampleOneScreen() {
  std::vector<std::string> rows = kBannerRows;
  rows.insert(rows.end(), {
                              "",
                              "Antennenlänge (m)     ? 10",
                              "Drahtdurchmesser (mm) ? 2",
                              "Frequenz (MHz)        ? 3.6",
                              "Impedanz Kabel (Ω)    ? 50",
                              "",
                              "Induktivität L =        24  uH",
                              "",
                              "Länge der Spule (cm)   ? 10",
                              "Durchmesser (cm)       ? 5",
                              "",
                              "Windungen               35",
                              "Abgriff für Kabel       11",
                              "",
                              "Noch eine Berechnung? (a=Antenne, s=Spule, b=Bild, n=nein)",
                          });
  return rows;
}

Dialogue& Dialogue::run() {
  Console console(platform);
  status = runSession(console, [this](Console& c) { runCalculator(c, values); });
  return *this;
}

std::string Dialogue::lastLine() const {
  const std::vector<std::string> all = rows();
  for (auto row = all.rbegin(); row != all.rend(); ++row) {
    if (!row->empty()) return *row;
  }
  return {};
}

}  // namespace loadcoil::testing
