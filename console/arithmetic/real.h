#pragma once

#include <cstdint>

#include "console/arithmetic/failure.h"
#include "console/arithmetic/field.h"
#include "console/arithmetic/working_format.h"

namespace loadcoil {

// A working value together with the first arithmetic failure met while
// computing it (0 when none). Failures travel with the value, so a formula
// written left to right reports its first failure whatever the compiler
// reorders, and the checked store that ends the formula records it.
struct Real {
  Working value;
  std::uint16_t failure = failure::kNone;
  // Where sqrt or power stopped the run (0 for every other failure): the
  // error stop prints this position instead of that of the check.
  Position stopPosition = 0;

  Real() = default;
  Real(Working v) : value(v) {}
  Real(double v) : value(v) {}
  Real(int v) : value(v) {}
  // A stored quantity enters the working format exactly.
  Real(Field field) : value(field.widened()) {}
  Real(Working v, std::uint16_t failureNumber, Position stop = 0)
      : value(v), failure(failureNumber), stopPosition(stop) {}

  bool failed() const { return failure != failure::kNone; }
};

// Each operation rounds once in the working format. Division by zero and an
// invalid division (0/0, inf/inf) give 11, a result beyond the working range
// gives 6, any other invalid operation (inf - inf, 0 * inf, a NaN operand)
// gives 5. The left operand's failure comes first.
Real operator+(Real a, Real b);
Real operator-(Real a, Real b);
Real operator*(Real a, Real b);
Real operator/(Real a, Real b);
Real operator-(Real a);

}  // namespace loadcoil
