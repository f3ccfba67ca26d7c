#include "console/arithmetic/extended_mpfr.h"

#include <bit>

namespace loadcoil::extended {

namespace {

// MPFR's exponent of the smallest normal value 2^-16382.
constexpr mpfr_exp_t kMinNormalExponent = 1 - Working::kBias + 1;

}  // namespace

void Extended::setFromWorking(Working w) {
  mpfr_custom_init(limbs_, kPrecision);
  const int sign = signBit(w) ? -1 : 1;
  if (isNan(w)) {
    mpfr_custom_init_set(value_, MPFR_NAN_KIND, 0, kPrecision, limbs_);
    return;
  }
  if (isInfinite(w)) {
    mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, kPrecision, limbs_);
    return;
  }
  if (isZero(w)) {
    mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    return;
  }
  // Normalise: MPFR's significand has its leading bit at the top, also for
  // the x87's subnormals, whose leading bit stands lower.
  const int shift = std::countl_zero(w.significand);
  const std::uint64_t m = w.significand << shift;
  for (int i = 0; i < kLimbs; ++i) {
    limbs_[i] = static_cast<mp_limb_t>(m >> (i * GMP_NUMB_BITS));
  }
  const mpfr_exp_t exponent = binaryExponent(w) + 1;
  mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, exponent, kPrecision, limbs_);
}

Working Extended::working() const {
  const std::uint16_t sign = mpfr_signbit(value_) ? Working::kSignBit : 0;
  if (mpfr_nan_p(value_)) return Working::quietNaN();
  if (mpfr_inf_p(value_))
    return Working::fromBits(sign | Working::kExponentMask, Working::kIntegerBit);
  if (mpfr_zero_p(value_)) return Working::fromBits(sign, 0);
  std::uint64_t m = 0;
  for (int i = 0; i < kLimbs; ++i) {
    m |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
  }
  const mpfr_exp_t exponent = mpfr_get_exp(value_);
  if (exponent >= kMinNormalExponent) {
    return Working::fromBits(static_cast<std::uint16_t>(sign | (exponent - kMinNormalExponent + 1)),
                             m);
  }
  // A subnormal: its significand, rounded to fewer bits, moves down.
  return Working::fromBits(sign, m >> (kMinNormalExponent - exponent));
}

}  // namespace loadcoil::extended
