#include "console/arithmetic/field.h"

#include <bit>

#include "console/arithmetic/extended_mpfr.h"

namespace loadcoil {

namespace {

using extended::ExponentRange;
using extended::Extended;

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
    // Named: mpfr_set is a macro whose statement expression would read a
    // temporary's significand after the temporary has gone.
    Extended source(value);
    int ternary = mpfr_set(rounded, source.get(), MPFR_RNDN);
    const ExponentRange fieldRange(kFieldMinExponent, kFieldMaxExponent);
    ternary = mpfr_check_range(rounded, ternary, MPFR_RNDN);
    mpfr_subnormalize(rounded, ternary, MPFR_RNDN);
  }
  return {bitsOf(rounded, limb), mpfr_inf_p(rounded) != 0 && isFinite(value)};
}

std::optional<Field> nextCount(Field counter) {
  // The loop's counter is a whole number from 1 on. Below 2^24 counter + 1
  // is exact: the binary32 number of the next whole number, made directly
  // from its bits (this runs once per pass of the sketch's loops).
  constexpr std::uint64_t kExactCounts = std::uint64_t{1} << 24;
  const Working value = counter.widened();
  const bool whole = value >= 1 && value < Working::fromUnsigned(kExactCounts) &&
                     Working::fromUnsigned(toUnsigned(value)) == value;
  if (whole) {
    const std::uint64_t next = toUnsigned(value) + 1;
    const int top = std::bit_width(next) - 1;  // next = 1.f * 2^top, top <= 24
    // Shifted up first, so that next = 2^24 (top 24) needs no negative shift.
    const auto fraction = static_cast<std::uint32_t>(((next << 23) >> top) & 0x7fffff);
    Field advanced;
    advanced.bits_ = static_cast<std::uint32_t>(top + 127) << 23 | fraction;
    return advanced;
  }
  const FieldRounding next = roundedToField(value + 1);
  if (next.bits == counter.bits_) return std::nullopt;
  Field advanced;
  advanced.bits_ = next.bits;
  return advanced;
}

}  // namespace loadcoil
