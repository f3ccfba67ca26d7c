#include <cmath>

#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

// floorl rounds toward minus infinity exactly, whatever the rounding mode in
// force, and keeps the sign of a zero.
Real floor(Real x) {
  if (x.failed()) return passedOn(x);
  return Real(std::floor(x.value));
}

}  // namespace loadcoil
