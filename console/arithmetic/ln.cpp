#include <cmath>

#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

namespace {

// Below 1 + 2^-15, ln is taken from the exact difference x - 1, where the
// plain logarithm would lose the leading bits of a value just above 1.
constexpr Working kNearOne = 1 + 0x1p-15L;

}  // namespace

Real ln(Real x) {
  if (x.failed()) return passedOn(x);
  if (!(x.value > 0) || std::isinf(x.value)) return discarded(failure::kInvalid);
  if (x.value >= 1 && x.value < kNearOne) {
    // x - 1 is exact here (Sterbenz), so log1p keeps full relative accuracy.
    return Real(std::log1p(x.value - 1));
  }
  return Real(std::log(x.value));
}

}  // namespace loadcoil
