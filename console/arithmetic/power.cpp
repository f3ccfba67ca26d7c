#include <cstdint>

#include "console/arithmetic/discarded.h"
#include "console/arithmetic/functions.h"

namespace loadcoil {

namespace {

// log2 e = 1.44269504088896340736 rounded to 64 significant bits
// (log2 e = 0xb.8aa3b295c17f0bbbe87f...p-3).
constexpr Working kLog2E = 0xb.8aa3b295c17f0bcp-3_w;
// Whole exponents below 2^16 are raised by square and multiply.
constexpr Working kSquareAndMultiplyLimit = 65536;
// Up to 2^64 a whole exponent's parity is known; a negative base then keeps
// its sign for odd exponents.
constexpr Working kWholeOddLimit = 0x1p64_w;
// 2^15: 2 to a power beyond +-32768 is far outside the extended range
// (2^16384), and the exponential of such an s is invalid.
constexpr Working kExponentLimit = 32768;

bool isWhole(Working y) {
  return roundToWhole(y) == y;
}

// For a whole y below 2^64: odd when y / 2 is not whole.
bool isOdd(Working wholeY) {
  return !isWhole(wholeY / 2);
}

// From x, for each bit of n below its leading 1, from the top down: square,
// then multiply by x when the bit is set. Every step rounds once.
Real squareAndMultiply(Real x, std::uint32_t n) {
  int bit = 31;
  while ((n >> bit & 1) == 0) --bit;
  Real value = x;
  for (--bit; bit >= 0; --bit) {
    value = value * value;
    if ((n >> bit & 1) != 0) value = value * x;
  }
  return value;
}

// e^s as 2^(s log2 e), the power of two correctly rounded; one beyond the
// exponent range is invalid.
Real exponential(Real s) {
  const Real u = s * kLog2E;
  if (u.failed()) return u;
  if (abs(u.value) >= kExponentLimit) return discarded(failure::kInvalid);
  const Working result = twoToThe(u.value);
  if (isInfinite(result)) return discarded(failure::kOverflow);
  return Real(result);
}

}  // namespace

Real power(Real x, Real y, Position position) {
  if (x.failed()) return passedOn(x);
  if (y.failed()) return passedOn(y);
  const bool whole = isWhole(y.value);
  if (x.value < 0 && !whole) return discarded(failure::kInvalid, position);
  if (isZero(y.value)) return Real(1);
  if (isZero(x.value)) {
    if (y.value > 0) return x;
    if (y.value < 0) return Real(Working::quietNaN());
  }
  const Working magnitude = abs(y.value);
  if (whole && magnitude < kSquareAndMultiplyLimit) {
    const Real value = squareAndMultiply(x, static_cast<std::uint32_t>(toUnsigned(magnitude)));
    return y.value < 0 ? Real(1) / value : value;
  }
  if (whole && magnitude < kWholeOddLimit && x.value < 0) {
    const Real value = exponential(y * ln(-x));
    return isOdd(y.value) ? -value : value;
  }
  return exponential(y * ln(x));
}

}  // namespace loadcoil
