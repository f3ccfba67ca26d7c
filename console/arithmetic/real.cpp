#include "console/arithmetic/real.h"

#include <optional>

#include "console/arithmetic/discarded.h"

namespace loadcoil {

namespace {

// An operand that already failed passes its failure on (the left one first);
// an operand that is not a number is itself an invalid operation.
std::optional<Real> operandFailure(Real a, Real b) {
  if (a.failed()) return passedOn(a);
  if (b.failed()) return passedOn(b);
  if (isNan(a.value) || isNan(b.value)) return discarded(failure::kInvalid);
  return std::nullopt;
}

// Classifies the rounded result of an operation on finite or infinite
// operands: a NaN result is the operation's invalid case, an infinity made
// from finite operands is an overflow.
Real judged(Working result, Real a, Real b, std::uint16_t invalidNumber) {
  if (isNan(result)) return discarded(invalidNumber);
  if (isInfinite(result) && isFinite(a.value) && isFinite(b.value)) {
    return discarded(failure::kOverflow);
  }
  return result;
}

}  // namespace

Real operator+(Real a, Real b) {
  if (auto failed = operandFailure(a, b)) return *failed;
  return judged(a.value + b.value, a, b, failure::kInvalid);
}

Real operator-(Real a, Real b) {
  if (auto failed = operandFailure(a, b)) return *failed;
  return judged(a.value - b.value, a, b, failure::kInvalid);
}

Real operator*(Real a, Real b) {
  if (auto failed = operandFailure(a, b)) return *failed;
  return judged(a.value * b.value, a, b, failure::kInvalid);
}

Real operator/(Real a, Real b) {
  if (auto failed = operandFailure(a, b)) return *failed;
  // A finite non-zero over zero would give an infinity that is no overflow.
  if (isZero(b.value) && !isZero(a.value) && isFinite(a.value)) {
    return discarded(failure::kDivisionByZero);
  }
  return judged(a.value / b.value, a, b, failure::kDivisionByZero);
}

Real operator-(Real a) {
  if (a.failed()) return passedOn(a);
  if (isNan(a.value)) return discarded(failure::kInvalid);
  return -a.value;
}

}  // namespace loadcoil
