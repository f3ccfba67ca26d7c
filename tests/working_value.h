#pragma once

#include <mpfr.h>

#include <ostream>
#include <string>

#include "console/arithmetic/extended_mpfr.h"
#include "console/arithmetic/working_format.h"

// Test helpers for working values: exact references computed by MPFR at a
// much higher precision and rounded once, and printing for failure messages.

namespace loadcoil {

// For gtest's messages: the hexadecimal form of the x87 bits and a decimal.
inline void PrintTo(const Working& w, std::ostream* out) {
  char text[64];
  extended::Extended e(w);
  mpfr_snprintf(text, sizeof text, "%.20Rg", e.get());
  *out << std::hex << "{0x" << w.signExponent << ", 0x" << w.significand << std::dec
       << "} = " << text;
}

}  // namespace loadcoil

namespace loadcoil::testing {

// The working value nearest to a decimal text ("0.1", "1e-4000"), ties to even.
inline Working nearest(const std::string& decimal) {
  return extended::rounded(
      [&](mpfr_ptr r) { return mpfr_strtofr(r, decimal.c_str(), nullptr, 10, MPFR_RNDN); });
}

// 2^e, exactly.
inline Working powerOfTwo(int e) {
  return working_detail::exactly(false, 1, e);
}

// A value for messages and loose comparisons.
inline double toDouble(Working w) {
  extended::Extended e(w);
  return mpfr_get_d(e.get(), MPFR_RNDN);
}

// f(x) computed with 256 bits, then rounded once to the working format: the
// correctly rounded value that the arithmetic must give.
template <typename Function>
Working correctlyRounded(Function f, Working x) {
  mpfr_t precise;
  mpfr_init2(precise, 256);
  {
    extended::Extended e(x);
    f(precise, e.get());
  }
  const Working result =
      extended::rounded([&](mpfr_ptr r) { return mpfr_set(r, precise, MPFR_RNDN); });
  mpfr_clear(precise);
  return result;
}

}  // namespace loadcoil::testing
