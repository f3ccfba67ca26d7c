#pragma once

// The working format as GNU MPFR numbers, for the arithmetic's own sources.
// MPFR with 64-bit precision, the extended format's exponent range and
// mpfr_subnormalize after each operation rounds exactly as the x87 does.

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>

#include "console/arithmetic/working_format.h"

namespace loadcoil::extended {

// MPFR writes a number as 0.1b... * 2^exp, one more than the exponent of the
// x87's 1.b... form: the smallest subnormal 2^-16445 has exp -16444 (emin),
// the largest finite value (2 - 2^-63) * 2^16383 has exp 16384 (emax).
inline constexpr mpfr_exp_t kMinExponent = -16444;
inline constexpr mpfr_exp_t kMaxExponent = 16384;
inline constexpr mpfr_prec_t kPrecision = 64;

// MPFR keeps its exponent range and its exception flags per thread. An
// operation sets the range it needs for its own duration and puts back the
// range and the flags it found, so the arithmetic leaves no state behind.
class ExponentRange {
 public:
  ExponentRange(mpfr_exp_t emin, mpfr_exp_t emax)
      : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {
    set(emin, emax);
  }
  ~ExponentRange() {
    set(emin_, emax_);
    mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
  }
  ExponentRange(const ExponentRange&) = delete;
  ExponentRange& operator=(const ExponentRange&) = delete;

 private:
  // Widening first keeps emin <= emax at every step.
  static void set(mpfr_exp_t emin, mpfr_exp_t emax) {
    if (emin < mpfr_get_emin()) {
      mpfr_set_emin(emin);
      mpfr_set_emax(emax);
    } else {
      mpfr_set_emax(emax);
      mpfr_set_emin(emin);
    }
  }

  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
  mpfr_flags_t flags_;
};

// An MPFR number of 64 bits whose significand lives in this object, on the
// stack: MPFR's custom interface, no allocation. It points into itself and
// so can be neither copied nor moved.
class Extended {
 public:
  static constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
  static_assert(static_cast<long>(kLimbs) * GMP_NUMB_BITS == kPrecision, "limbs of 32 or 64 bits");

  // +0, to receive a result.
  Extended() { setFromWorking(Working()); }
  explicit Extended(Working w) { setFromWorking(w); }
  Extended(const Extended&) = delete;
  Extended& operator=(const Extended&) = delete;

  mpfr_ptr get() { return value_; }

  // The value, which must lie within the extended format (as it does after
  // rounding and mpfr_subnormalize with the extended range).
  Working working() const;

 private:
  void setFromWorking(Working w);

  mp_limb_t limbs_[kLimbs];
  mpfr_t value_;
};

// Runs operation(result) with the extended exponent range in force, where
// operation returns MPFR's ternary value, then rounds a result in the
// subnormal range to its shorter significand: one rounding in all.
template <typename Operation>
Working rounded(Operation operation) {
  const ExponentRange range(kMinExponent, kMaxExponent);
  Extended result;
  const int ternary = operation(result.get());
  mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
  return result.working();
}

}  // namespace loadcoil::extended
