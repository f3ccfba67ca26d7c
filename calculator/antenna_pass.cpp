#include "calculator/antenna_pass.h"

#include "calculator/constants.h"
#include "console/arithmetic/functions.h"
#include "console/keyboard/number_input.h"
#include "console/screen/cp437.h"
#include "console/screen/output.h"
#include "console/session/checked.h"
#include "console/session/number_item.h"

namespace loadcoil {

namespace {

using constant::kPi;
using constant::kSlendernessFactor;

// The numbers passed to the checked stores and comparisons and to sqrt are
// the positions of the steps: the counter the error stop prints when the run
// stops there.

// A wire diameter of 0 is derived from the cross-section instead.
void askCrossSection(Console& console, CalcValues& v) {
  checkedStore(console, v.wireCrossSection,
               promptedNumberInput(console, console.platform, "Drahtquerschnitt(mm^2)"_cp437), 977);
  const Real diameter = sqrt((Real(4) * v.wireCrossSection) / kPi, 996);
  checkedStore(console, v.wireDiameter, diameter, 1004);
}

// The questions, the wavelength and the electrical length; false when the
// antenna is longer than a quarter wave.
bool askAntenna(Console& console, CalcValues& v) {
  endOfLine(console);
  checkedStore(console, v.antennaLength,
               promptedNumberInput(console, console.platform, "Antennenlänge (m)     "_cp437), 150);
  checkedStore(console, v.wireDiameter,
               promptedNumberInput(console, console.platform, "Drahtdurchmesser (mm) "_cp437), 172);
  if (checkedCompare(console, v.wireDiameter, 0, 186) == Comparison::equal) {
    askCrossSection(console, v);
  }
  checkedStore(console, v.frequency,
               promptedNumberInput(console, console.platform, "Frequenz (MHz)        "_cp437), 216);
  checkedStore(console, v.cableImpedance,
               promptedNumberInput(console, console.platform, "Impedanz Kabel (Ω)    "_cp437), 238);

  checkedStore(console, v.wavelength, Real(300) / v.frequency, 256);
  checkedStore(console, v.electricalLength, Real(360) * (Real(v.antennaLength) / v.wavelength),
               282);
  return checkedCompare(console, v.electricalLength, 90, 298) != Comparison::above;
}

}  // namespace

void antennaPass(Console& console, CalcValues& v) {
  while (!askAntenna(console, v)) {
    endOfLine(console);
    printStringItem(console, "             zu lang!!!"_cp437);
    endOfLine(console);
  }
  checkedStore(console, v.slenderness, (Real(v.antennaLength) / v.wireDiameter) * 1000, 345);
  checkedStore(console, v.antennaImpedance, ln(Real(v.slenderness) * kSlendernessFactor) * 60, 372);
  checkedStore(console, v.loadingReactance,
               Real(v.antennaImpedance) / tan((Real(kPi) * v.electricalLength) / 180), 404);
  checkedStore(console, v.inductance, Real(v.loadingReactance) / ((Real(kPi) * 2) * v.frequency),
               446);
  endOfLine(console);
}

void printInductanceLine(Console& console, const CalcValues& v) {
  printStringItem(console, "Induktivität L =       "_cp437);
  // Rounded half up in the working format and printed without a store.
  printNumberItem15(console, floor(Real(0.5) + v.inductance).value);
  printStringItem(console, " uH"_cp437);
  endOfLine(console);
  endOfLine(console);
}

}  // namespace loadcoil
