#include "console/arithmetic/field.h"

#include "console/arithmetic/extended_mpfr.h"

namespace loadcoil {

namespace {

using extended::Extended;
using extended::ExponentRange;

// The binary32 format in MPFR's terms (0.1b... * 2^exp): 24 bits, the
// smallest subnormal 2^-149 has exp -148, the largest finite value
// (2 - 2^-23) * 2^127 has exp 128, the smallest normal 2^-126 exp -125.
constexpr mpfr_prec_t kFieldPrecision = 24;
constexpr mpfr_exp_t kFieldMinExponent = -148;
constexpr mpfr_exp_t kFieldMaxExponent = 128;
constexpr mpfr_exp_t kFieldMinNormalExponent = -125;

// The NaN the x87 stores for its real indefinite: sign, all exponent bits,
// the quiet bit.
constexpr std::uint32_t kFieldNaN = 0xffc00000;

std::uint32_t bitsOf(mpfr_srcptr rounded, mp_limb_t limb) {
  const std::uint32_t sign = mpfr_signbit(rounded) ? 0x80000000 : 0;
  if (mpfr_nan_p(rounded)) return kFieldNaN;
  if (mpfr_inf_p(rounded)) return sign | 0x7f800000;
  if (mpfr_zero_p(rounded)) return sign;
  const auto m = static_cast<std::uint32_t>(limb >> (GMP_NUMB_BITS - kFieldPrecision));
  const mpfr_exp_t exponent = mpfr_get_exp(rounded);
  if (exponent >= kFieldMinNormalExponent) {
    const auto biased = static_cast<std::uint32_t>(exponent - kFieldMinNormalExponent + 1);
    return sign | biased << 23 | (m & 0x7fffff);
  }
  return sign | m >> (kFieldMinNormalExponent - exponent);  // subnormal
}

}  // namespace

Working Field::widened() const {
  return Working::fromFloatBits(bits_);
}

FieldRounding roundedToField(Working value) {
  mp_limb_t limb;
  mpfr_t rounded;
  mpfr_custom_init(&limb, kFieldPrecision);
  mpfr_custom_init_set(rounded, MPFR_ZERO_KIND, 0, kFieldPrecision, &limb);
  {
    // Round to 24 bits where the exponent range is still the extended
    // one, then let the narrower range decide overflow, underflow and the
    // subnormals, with the first rounding's direction to avoid a second.
    const ExponentRange range(extended::kMinExponent, extended::kMaxExponent);
    int ternary = mpfr_set(rounded, Extended(value).get(), MPFR_RNDN);
    const ExponentRange fieldRange(kFieldMinExponent, kFieldMaxExponent);
    ternary = mpfr_check_range(rounded, ternary, MPFR_RNDN);
    mpfr_subnormalize(rounded, ternary, MPFR_RNDN);
  }
  return {bitsOf(rounded, limb), mpfr_inf_p(rounded) != 0 && isFinite(value)};
}

std::optional<Field> nextCount(Field counter) {
  const FieldRounding next = roundedToField(counter.widened() + 1);
  if (next.bits == counter.bits_) return std::nullopt;
  Field advanced;
  advanced.bits_ = next.bits;
  return advanced;
}

}  // namespace loadcoil
