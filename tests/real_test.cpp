/*
 * Checks the operators of Real, which pairs a Working value with a failure number. Two tables feed
 * one helper that picks the operator: one lists operations that must fail, with a NaN as value,
 * the other operations that must give an exact value and no failure. Further tests chain
 * operations to show which failure survives, and use literal operands that can be folded at build
 * time.
 */
#include "console/arithmetic/real.h"

#include <gtest/gtest.h>

#include "working_value.h"

namespace loadcoil {
namespace {

constexpr Working kInf = Working::infinity();
constexpr Working kNan = Working::quietNaN();
constexpr Working kMax = Working::largest();
// The smallest normal value, 2^-16382; a quarter of it, 2^-16384, is subnormal but still exact.
constexpr Working kMin = Working::smallestNormal();

enum class Op { add, subtract, multiply, divide };

// Turns a table's Op into the real operator. The Working values of the tables become Real on the
// way in, so the conversion is tested along with the operation.
Real apply(Op op, Real a, Real b) {
  switch (op) {
    case Op::add:
      return a + b;
    case Op::subtract:
      return a - b;
    case Op::multiply:
      return a * b;
    case Op::divide:
      return a / b;
  }
  // Reached only with a value outside the four enumerators. The switch has no default, so a
  // compiler can warn when a new Op is not handled.
  return {};
}

struct FailureCase {
  const char* name;
  Working a;
  Op op;
  Working b;
  std::uint16_t failure;
};

// Finite operands fail with kOverflow when the result leaves the range. A zero divisor gives
// kDivisionByZero whatever its sign, also for 0 / 0, and infinity over infinity counts the same. A
// NaN operand goes before the zero divisor: NaN / 0 is kInvalid.
const FailureCase kFailureCases[] = {
    {"finite over zero", 1, Op::divide, 0, failure::kDivisionByZero},
    {"negative over minus zero", -3, Op::divide, -0.0, failure::kDivisionByZero},
    {"zero over zero", 0, Op::divide, 0, failure::kDivisionByZero},
    {"infinity over infinity", kInf, Op::divide, -kInf, failure::kDivisionByZero},
    {"quotient beyond range", kMax, Op::divide, 0.5, failure::kOverflow},
    {"product beyond range", kMax, Op::multiply, -2, failure::kOverflow},
    {"sum beyond range", kMax, Op::add, kMax, failure::kOverflow},
    {"difference beyond range", -kMax, Op::subtract, kMax, failure::kOverflow},
    {"infinity minus infinity", kInf, Op::subtract, kInf, failure::kInvalid},
    {"infinity plus minus infinity", kInf, Op::add, -kInf, failure::kInvalid},
    {"zero times infinity", 0, Op::multiply, kInf, failure::kInvalid},
    {"NaN divided", kNan, Op::divide, 0, failure::kInvalid},
    {"NaN added", 1, Op::add, kNan, failure::kInvalid},
};

TEST(RealTest, FailingOperationsCarryTheirNumberAndNoValue) {
  for (const FailureCase& c : kFailureCases) {
    SCOPED_TRACE(c.name);
    const Real result = apply(c.op, c.a, c.b);
    EXPECT_EQ(result.failure, c.failure);
    // A NaN is unequal even to itself, so it has to be asked for by isNan.
    EXPECT_TRUE(isNan(result.value));
  }
  // Unary minus is not in the table, so its handling of a NaN is checked here.
  const Real negated = -Real(kNan);
  EXPECT_EQ(negated.failure, failure::kInvalid);
}

struct ValueCase {
  const char* name;
  Working a;
  Op op;
  Working b;
  Working expected;
};

// Infinities that do not come from finite operands, and results too small
// for the format, are no failures.
const ValueCase kValueCases[] = {
    {"infinity over zero", kInf, Op::divide, 0, kInf},
    {"finite over infinity", 1, Op::divide, kInf, 0},
    {"infinity plus finite", kInf, Op::add, 1, kInf},
    {"infinity times finite", -kInf, Op::multiply, 2, -kInf},
    {"underflow to a subnormal", kMin, Op::divide, 4, 0x1p-16384_w},
    {"underflow to zero", kMin, Op::multiply, kMin, 0},
    {"rounded in 64 bits, not 53", 1, Op::add, 0x1p-60_w, 0x1.000000000000001p0_w},
    {"tie rounds to even", 1, Op::add, 0x1p-64_w, 1},
    {"largest finite stays", kMax, Op::add, 1, kMax},
};

TEST(RealTest, OperationsWithoutFailureRoundOnceInTheWorkingFormat) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.name);
    const Real result = apply(c.op, c.a, c.b);
    EXPECT_FALSE(result.failed());
    // With 64 significant bits the step above 1 is 2^-63. Adding 2^-60 is therefore kept exactly,
    // while 2^-64 is half a step and falls back to the even neighbour, 1.
    EXPECT_EQ(result.value, c.expected);
  }
  // Minus zero compares equal to zero, so only the sign bit shows that negation changed it.
  EXPECT_TRUE(signBit((-Real(0)).value));
}

TEST(RealTest, FirstFailureWins) {
  // Both operands have failed, and the left one's number is kept; the next check swaps the two
  // failures to show that neither number outranks the other.
  const Real divisionFirst = (Real(1) / Real(0)) + (Real(kInf) - Real(kInf));
  EXPECT_EQ(divisionFirst.failure, failure::kDivisionByZero);
  const Real invalidFirst = (Real(kInf) - Real(kInf)) * (Real(1) / Real(0));
  EXPECT_EQ(invalidFirst.failure, failure::kInvalid);
  // Evaluated from the left: the product overflows first, and the division by zero after it must
  // not replace that number.
  const Real overflowThenDivision = Real(kMax) * Real(2) / Real(0);
  EXPECT_EQ(overflowThenDivision.failure, failure::kOverflow);
  // A failed value never turns into a fresh failure of its own.
  EXPECT_EQ((-(Real(0) / Real(0))).failure, failure::kDivisionByZero);
  // Here only the right operand has failed. Its overflow must come through, and not a new kInvalid
  // from multiplying zero by its NaN.
  EXPECT_EQ((Real(0) * (Real(kMax) + Real(kMax))).failure, failure::kOverflow);
}

// Literal operands let the compiler evaluate these at build time; the failure
// must be seen all the same.
TEST(RealTest, FailuresOfFoldedConstantsAreSeen) {
  EXPECT_EQ((Real(1) / Real(0)).failure, failure::kDivisionByZero);
  EXPECT_EQ((Real(1.0) / Real(0.0)).failure, failure::kDivisionByZero);
  EXPECT_EQ((Real(300) / Real(0.0f)).failure, failure::kDivisionByZero);
  // 2^13000 fits the format, but the product, 2^26000, lies beyond its limit near 2^16384.
  EXPECT_EQ((Real(0x1p13000_w) * Real(0x1p13000_w)).failure, failure::kOverflow);
  EXPECT_EQ((Real(0) * Real(kInf)).failure, failure::kInvalid);
}

}  // namespace
}  // namespace loadcoil
