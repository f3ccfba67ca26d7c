#include "console/arithmetic/working_format.h"

#include <gmp.h>
#include <mpfr.h>

#include <bit>

#include "console/arithmetic/extended_mpfr.h"

namespace loadcoil {

int binaryExponent(Working x) {
  const int biased = biasedExponent(x);
  if (biased != 0) return biased - Working::kBias;
  // Subnormal: the leading bit stands below the integer bit.
  return 1 - Working::kBias - std::countl_zero(x.significand);
}

std::uint64_t toUnsigned(Working x) {
  if (isZero(x)) return 0;
  const int shift = 63 - binaryExponent(x);  // bits of the significand below the unit
  if (shift < 0) return ~std::uint64_t{0};   // beyond 64 bits: outside the contract
  return shift >= 64 ? 0 : x.significand >> shift;
}

using extended::Extended;
using extended::rounded;

Working operator+(Working a, Working b) {
  return rounded(
      [&](mpfr_ptr r) { return mpfr_add(r, Extended(a).get(), Extended(b).get(), MPFR_RNDN); });
}

Working operator-(Working a, Working b) {
  return rounded(
      [&](mpfr_ptr r) { return mpfr_sub(r, Extended(a).get(), Extended(b).get(), MPFR_RNDN); });
}

Working operator*(Working a, Working b) {
  return rounded(
      [&](mpfr_ptr r) { return mpfr_mul(r, Extended(a).get(), Extended(b).get(), MPFR_RNDN); });
}

Working operator/(Working a, Working b) {
  return rounded(
      [&](mpfr_ptr r) { return mpfr_div(r, Extended(a).get(), Extended(b).get(), MPFR_RNDN); });
}

Working squareRoot(Working x) {
  return rounded([&](mpfr_ptr r) { return mpfr_sqrt(r, Extended(x).get(), MPFR_RNDN); });
}

// A whole number of a 64-bit value fits 64 bits: these never round.
Working roundToWhole(Working x) {
  return rounded([&](mpfr_ptr r) {
    mpfr_rint(r, Extended(x).get(), MPFR_RNDN);
    return 0;
  });
}

Working roundDown(Working x) {
  return rounded([&](mpfr_ptr r) {
    mpfr_floor(r, Extended(x).get());
    return 0;
  });
}

Reduction reduce(Working magnitude, Working y) {
  long quotient = 0;
  const Working remainder = rounded([&](mpfr_ptr r) {
    return mpfr_fmodquo(r, &quotient, Extended(magnitude).get(), Extended(y).get(), MPFR_RNDN);
  });
  // At least the three low bits of the quotient are kept, which is all the
  // octant needs.
  return {remainder, static_cast<int>(quotient & 7)};
}

Working naturalLogarithm(Working x) {
  return rounded([&](mpfr_ptr r) { return mpfr_log(r, Extended(x).get(), MPFR_RNDN); });
}

Working tangent(Working x) {
  return rounded([&](mpfr_ptr r) { return mpfr_tan(r, Extended(x).get(), MPFR_RNDN); });
}

Working cotangent(Working x) {
  return rounded([&](mpfr_ptr r) { return mpfr_cot(r, Extended(x).get(), MPFR_RNDN); });
}

Working twoToThe(Working x) {
  return rounded([&](mpfr_ptr r) { return mpfr_exp2(r, Extended(x).get(), MPFR_RNDN); });
}

}  // namespace loadcoil
