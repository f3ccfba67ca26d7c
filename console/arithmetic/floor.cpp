#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

// Rounding a 64-bit value down to a whole number is exact and keeps the sign
// of a zero.
Real floor(Real x) {
  if (x.failed()) return passedOn(x);
  return Real(roundDown(x.value));
}

}  // namespace loadcoil
