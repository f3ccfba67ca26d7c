#include "calculator/coil_pass.h"

#include "calculator/constants.h"
#include "console/checked.h"
#include "console/functions.h"
#include "console/number_input.h"
#include "console/number_item.h"
#include "console/output.h"

namespace loadcoil {

namespace {

using constant::kPermeability;
using constant::kPi;
using constant::kRadiusFactor;

// Wheeler's single-layer formula L = mu0 pi r^2 N^2 / (l + 0.9 r), solved for N.
void computeTurns(Console& console, CalcValues& v) {
  const Real a = (Real(kPi) * v.permeability) * power(console, v.coilRadius, 2, 622);
  const Real b = (power(console, 10, -6, 645) * v.inductance) *
                 ((Real(v.coilRadius) * kRadiusFactor) + v.coilLength);
  checkedStore(console, v.turns, sqrt(console, b / a, 675), 683);
  checkedStore(console, v.turns, floor(Real(0.5) + v.turns), 705);
}

// The tap, counted from the grounded end, matches the cable to the coil.
void computeTap(Console& console, CalcValues& v) {
  const Real ratio = sqrt(console, Real(v.cableImpedance) / v.loadingReactance, 719);
  checkedStore(console, v.tapTurns, ratio * v.turns, 732);
  checkedStore(console, v.tapTurns, floor(Real(0.5) + v.tapTurns), 754);
}

void printResult(Console& console, const char* label, Field value) {
  printStringItem(console, label);
  printNumberItem7(console, value);
  endOfLine(console);
}

}  // namespace

void coilPass(Console& console, CalcValues& v) {
  v.permeability = kPermeability;
  checkedStore(console, v.coilLength, promptedNumberInput(console, "L\x84nge der Spule (cm)   "),
               537);
  checkedStore(console, v.coilDiameter, promptedNumberInput(console, "Durchmesser (cm)       "),
               559);
  checkedStore(console, v.coilLength, Real(v.coilLength) / 100, 577);
  checkedStore(console, v.coilRadius, Real(v.coilDiameter) / 200, 595);
  computeTurns(console, v);
  computeTap(console, v);

  endOfLine(console);
  printResult(console, "Windungen              ", v.turns);
  printResult(console, "Abgriff f\x81r Kabel      ", v.tapTurns);
}

}  // namespace loadcoil
