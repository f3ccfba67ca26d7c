#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

// Correctly rounded, so values just above 1 keep their full relative
// accuracy without a separate path through x - 1.
Real ln(Real x) {
  if (x.failed()) return passedOn(x);
  if (!(x.value > 0) || isInfinite(x.value)) return discarded(failure::kInvalid);
  return Real(naturalLogarithm(x.value));
}

}  // namespace loadcoil
