// Placeholder until implemented.
#include "calculator/calculator.h"

namespace loadcoil {
void runCalculator(Console&, CalcValues&) {}
void printBanner(Console&) {}
}  // namespace loadcoil
