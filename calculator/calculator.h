#pragma once

#include "calculator/calc_values.h"
#include "console/session/console.h"

namespace loadcoil {

// The whole dialogue: banner, antenna pass, coil pass, then the menu until
// "n" prints the goodbye.
void runCalculator(Console& console, CalcValues& values);

// The eight banner rows.
void printBanner(Console& console);

}  // namespace loadcoil
