// Placeholder until implemented.
#include "console/real.h"

namespace loadcoil {
// The operators work on the bare values, and each result converts implicitly back to a Real on
// return.
Real operator+(Real a, Real b) { return a.value + b.value; }
Real operator-(Real a, Real b) { return a.value - b.value; }
Real operator*(Real a, Real b) { return a.value * b.value; }
Real operator/(Real a, Real b) { return a.value / b.value; }
Real operator-(Real a) { return -a.value; }
}  // namespace loadcoil
