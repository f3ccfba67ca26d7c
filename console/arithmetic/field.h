#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "console/arithmetic/working_format.h"

namespace loadcoil {

// A stored quantity of the calculator: an IEEE 754 binary32 number, held as
// its bits. It has no arithmetic of its own: it widens exactly to the working
// format, and a computed value reaches it only through the checked store
// (console/session/checked.cpp), which rounds once and checks the failure record.
class Field {
 public:
  // +0.0, the value every field starts with.
  constexpr Field() = default;
  // A constant of the formulas, its 32-bit value fixed at build time.
  consteval explicit Field(float constant) : bits_(std::bit_cast<std::uint32_t>(constant)) {}

  // The same number in the working format; exact.
  Working widened() const;
  // The binary32 encoding: sign, 8 exponent bits, 23 fraction bits.
  std::uint32_t bits() const { return bits_; }

 private:
  friend class FieldStore;
  friend std::optional<Field> nextCount(Field counter);
  std::uint32_t bits_ = 0;
};

// A working value rounded once to the field format, to nearest with ties to
// even; subnormal results are kept. overflow: a finite value rounded beyond
// the largest single (about 3.4028235E+38); the bits are then an infinity.
struct FieldRounding {
  std::uint32_t bits;
  bool overflow;
};
FieldRounding roundedToField(Working value);

// The sketch's 32-bit loop counter advanced by one, rounded to 32 bits; none
// once counter + 1 rounds back to the counter (from 2^24 on).
std::optional<Field> nextCount(Field counter);

}  // namespace loadcoil
