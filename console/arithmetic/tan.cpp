#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

namespace {

// pi/4 = 0.785398163397448309615660845819875721 rounded to 64 significant
// bits (pi/4 = 0xc.90fdaa22168c234c4c6628b8...p-4).
constexpr Working kQuarterPi = 0xc.90fdaa22168c235p-4_w;
// From 2^63 on the quotient by pi/4 no longer fits the reduction's 64 bits.
constexpr Working kReductionLimit = 0x1p63_w;

}  // namespace

Real tan(Real x) {
  if (x.failed()) return passedOn(x);
  if (isZero(x.value) || isNan(x.value)) return x;
  const Working magnitude = abs(x.value);
  if (isInfinite(magnitude) || magnitude >= kReductionLimit) return discarded(failure::kInvalid);

  // |x| = n * pi/4 + r exactly, 0 <= r < pi/4; q = n modulo 8 is the octant.
  const Reduction octant = reduce(magnitude, kQuarterPi);
  const int q = octant.quotientModulo8;
  const Working t = q % 2 == 0 ? octant.remainder : kQuarterPi - octant.remainder;
  const bool cotangentNeeded = q % 4 == 1 || q % 4 == 2;
  if (cotangentNeeded && isZero(t)) return Real(Working::infinity());

  const Working result = cotangentNeeded ? cotangent(t) : tangent(t);
  const bool negate = ((q & 2) != 0) != signBit(x.value);
  return Real(negate ? -result : result);
}

}  // namespace loadcoil
