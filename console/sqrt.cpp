#include <cmath>

#include "console/discarded.h"
#include "console/error_stop.h"
#include "console/functions.h"

namespace loadcoil {

Real sqrt(Console& console, Real x, std::uint16_t position) {
  // A failed value is no longer a number below zero: it travels on to the
  // check that reports its failure.
  if (x.failed()) return discarded(x.failure);
  if (std::isnan(x.value)) return discarded(failure::kInvalid);
  if (x.value < 0) errorStop(console, failure::kInvalid, position);
  return Real(std::sqrt(x.value));
}

}  // namespace loadcoil
