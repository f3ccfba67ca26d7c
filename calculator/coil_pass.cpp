#include "calculator/coil_pass.h"

#include "calculator/constants.h"
#include "console/arithmetic/functions.h"
#include "console/keyboard/number_input.h"
#include "console/screen/cp437.h"
#include "console/screen/output.h"
#include "console/session/checked.h"
#include "console/session/number_item.h"

namespace loadcoil {

namespace {

using constant::kPermeability;
using constant::kPi;
using constant::kRadiusFactor;

// The numbers passed to the checked stores, sqrt and power are the positions
// of the steps: the counter the error stop prints when the run stops there.

// Wheeler's single-layer formula L = mu0 pi r^2 N^2 / (l + 0.9 r), solved for N.
void computeTurns(Console& console, CalcValues& v) {
  const Real a = (Real(kPi) * v.permeability) * power(v.coilRadius, 2, 622);
  const Real b =
      (power(10, -6, 645) * v.inductance) * ((Real(v.coilRadius) * kRadiusFactor) + v.coilLength);
  checkedStore(console, v.turns, sqrt(b / a, 675), 683);
  checkedStore(console, v.turns, floor(Real(0.5) + v.turns), 705);
}

// The tap, counted from the grounded end, matches the cable to the coil.
void computeTap(Console& console, CalcValues& v) {
  const Real ratio = sqrt(Real(v.cableImpedance) / v.loadingReactance, 719);
  checkedStore(console, v.tapTurns, ratio * v.turns, 732);
  checkedStore(console, v.tapTurns, floor(Real(0.5) + v.tapTurns), 754);
}

void printResult(Console& console, std::string_view label, Field value) {
  printStringItem(console, label);
  printNumberItem7(console, value.widened());
  endOfLine(console);
}

}  // namespace

void coilPass(Console& console, CalcValues& v) {
  v.permeability = kPermeability;
  checkedStore(console, v.coilLength,
               promptedNumberInput(console, console.platform, "Länge der Spule (cm)   "_cp437),
               537);
  checkedStore(console, v.coilDiameter,
               promptedNumberInput(console, console.platform, "Durchmesser (cm)       "_cp437),
               559);
  checkedStore(console, v.coilLength, Real(v.coilLength) / 100, 577);
  checkedStore(console, v.coilRadius, Real(v.coilDiameter) / 200, 595);
  computeTurns(console, v);
  computeTap(console, v);

  endOfLine(console);
  printResult(console, "Windungen              "_cp437, v.turns);
  printResult(console, "Abgriff für Kabel      "_cp437, v.tapTurns);
}

}  // namespace loadcoil
