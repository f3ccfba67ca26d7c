#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

Real sqrt(Real x, Position position) {
  // A failed value is no longer a number below zero: it travels on to the
  // check that reports its failure.
  if (x.failed()) return passedOn(x);
  if (isNan(x.value)) return discarded(failure::kInvalid);
  if (x.value < 0) return discarded(failure::kInvalid, position);
  return Real(squareRoot(x.value));
}

}  // namespace loadcoil
