#include <cmath>
#include <limits>

#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

namespace {

// pi/4 = 0.785398163397448309615660845819875721 rounded to 64 significant
// bits (pi = 0xc.90fdaa22168c234c4c6628b8...p-2).
constexpr Working kQuarterPi = 0xc.90fdaa22168c235p-4L;
// From 2^63 on the quotient by pi/4 no longer fits the reduction's 64 bits.
constexpr Working kReductionLimit = 0x1p63L;

struct Octant {
  int q;      // quotient of |x| by pi/4, modulo 8
  Working r;  // remainder, 0 <= r < pi/4
};

// |x| = n * pi/4 + r exactly. The remainder modulo 8 * pi/4 (exact, since
// 8 * pi/4 is a power-of-two multiple) gives the octant within one turn.
Octant reduce(Working magnitude) {
  const Working turn = std::fmod(magnitude, 8 * kQuarterPi);
  const Working r = std::fmod(turn, kQuarterPi);
  const int q = static_cast<int>(std::nearbyint((turn - r) / kQuarterPi));
  return {q, r};
}

}  // namespace

Real tan(Real x) {
  if (x.failed()) return passedOn(x);
  if (x.value == 0 || std::isnan(x.value)) return x;
  const Working magnitude = std::fabs(x.value);
  if (std::isinf(magnitude) || magnitude >= kReductionLimit) return discarded(failure::kInvalid);

  const Octant octant = reduce(magnitude);
  const Working t = octant.q % 2 == 0 ? octant.r : kQuarterPi - octant.r;
  const Working tangent = std::tan(t);
  const bool cotangent = octant.q % 4 == 1 || octant.q % 4 == 2;
  if (cotangent && tangent == 0) return Real(std::numeric_limits<Working>::infinity());

  const Working result = cotangent ? 1 / tangent : tangent;
  const bool negate = ((octant.q & 2) != 0) != std::signbit(x.value);
  return Real(negate ? -result : result);
}

}  // namespace loadcoil
