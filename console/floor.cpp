#include <cmath>

#include "console/discarded.h"
#include "console/functions.h"

namespace loadcoil {

// floorl rounds toward minus infinity exactly, whatever the rounding mode in
// force, and keeps the sign of a zero.
Real floor(Real x) {
  if (x.failed()) return discarded(x.failure);
  return Real(std::floor(x.value));
}

}  // namespace loadcoil
