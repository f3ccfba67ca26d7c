/*
 * Checks the power function on Working values: whole exponents against exact products, fractional
 * and very large exponents within a relative error, and failures by their number. The fixture's
 * short form wraps both operands in Real and passes the counter 622. One test carries a failed
 * result through a multiplication into checkedStore, which ends the run and puts the message on
 * the virtual screen.
 */
#include <gtest/gtest.h>

#include "console/arithmetic/functions.h"
#include "console/session/checked.h"
#include "console/session/console.h"
#include "console/session/run.h"
#include "support/relative_error.h"
#include "support/virtual_platform.h"
#include "working_value.h"

namespace loadcoil {
namespace {

using testing::nearest;

constexpr Working kInf = Working::infinity();

class PowerTest : public ::testing::Test {
 protected:
  testing::VirtualPlatform platform;
  Console console{platform};

  Real power(Working x, Working y) { return loadcoil::power(Real(x), Real(y), 622); }
};

TEST_F(PowerTest, TenToTheMinusSixIsOneMillionthRoundedOnce) {
  // 10^6 is exact in the format, so only the final division 1 / 1000000 rounds, and the comparison
  // can be exact.
  const Real result = power(10, -6);
  EXPECT_EQ(result.value, Working(1) / 1000000);
  EXPECT_FALSE(result.failed());
}

TEST_F(PowerTest, SquareIsTheSingleProduct) {
  // The last base is about 3.3e1999. Its square, about 1.1e3999, still fits Working but would be
  // far out of range for a double.
  for (Working r : {Working(-2.5), -nearest("1e-3"), nearest("0.1"),
                    -nearest("3.3333333333333333333"), nearest("1e2000") / 3}) {
    EXPECT_EQ(power(r, 2).value, r * r) << testing::toDouble(r);
  }
}

// Square and multiply from the top bit down: 5 is x^2, x^4, x^4 * x, and 6
// is x^2, x^2 * x, (x^3)^2; each step rounds once.
TEST_F(PowerTest, WholeExponentsSquareAndMultiplyInOrder) {
  for (Working x : {nearest("1.1"), nearest("0.7"), -nearest("1.3"), nearest("3.14159")}) {
    const Working x2 = x * x;
    const Working x3 = x2 * x;
    EXPECT_EQ(power(x, 5).value, (x2 * x2) * x);
    EXPECT_EQ(power(x, 6).value, x3 * x3);
    // The reciprocal is taken of the finished power. Raising 1 / x to the sixth instead would
    // round at other places and could differ in the last bit.
    EXPECT_EQ(power(x, -6).value, 1 / (x3 * x3));
    EXPECT_EQ(power(x, 1).value, x);
  }
  EXPECT_EQ(power(-2, 3).value, -8);
  EXPECT_EQ(power(2, 65535).failure, failure::kOverflow);
  // 2^20000 already overflows before the reciprocal is taken, so a result that is merely tiny
  // still fails with kOverflow.
  EXPECT_EQ(power(2, -20000).failure, failure::kOverflow);
}

TEST_F(PowerTest, ZeroBaseAndZeroExponent) {
  EXPECT_EQ(power(0, 0).value, 1);
  EXPECT_EQ(power(-5, 0).value, 1);
  EXPECT_EQ(power(kInf, 0).value, 1);
  // A product of two minus zeros would be plus zero, so the sign shows that a zero base is not
  // squared like the others.
  const Real minusZero = power(-0.0, 2);
  EXPECT_TRUE(minusZero.value == 0 && signBit(minusZero.value));
  EXPECT_TRUE(signBit(power(-0.0, 0.5).value));
  // A zero base with a negative exponent gives a NaN that is no failure, so a NaN value alone does
  // not prove one.
  const Real reciprocal = power(0, -2);
  EXPECT_TRUE(isNan(reciprocal.value));
  EXPECT_FALSE(reciprocal.failed());
}

TEST_F(PowerTest, OtherExponentsGoThroughTheExponential) {
  EXPECT_LE(testing::relativeError(power(2, 0.5).value, nearest("1.41421356237309504880")),
            nearest("4e-19"));
  EXPECT_LE(testing::relativeError(power(10, 2.5).value, nearest("316.227766016837933200")),
            nearest("1e-17"));
  // With exponents this large the sign still follows the parity: 65536 is even, 65537 is odd.
  EXPECT_EQ(power(-1, 65536).value, 1);
  EXPECT_EQ(power(-1, 65537).value, -1);
  const Working base = nearest("1.0001");
  const Working oddPower = testing::correctlyRounded(
      [](mpfr_ptr r, mpfr_srcptr x) { mpfr_pow_ui(r, x, 100001, MPFR_RNDN); }, base);
  EXPECT_LE(testing::relativeError(power(-base, 100001).value, -oddPower), nearest("1e-15"));
  // How far the result lies out of range picks the number: 2^16384.5, just past the limit, is
  // kOverflow, while 2^103872 and 2^-40000.5 are kInvalid.
  EXPECT_EQ(power(3, 65536).failure, failure::kInvalid);  // 2^103872
  EXPECT_EQ(power(0.5, 40000.5).failure, failure::kInvalid);
  EXPECT_EQ(power(2, 16384.5).failure, failure::kOverflow);
  EXPECT_EQ(power(kInf, 0.5).failure, failure::kInvalid);
}

TEST_F(PowerTest, NegativeBaseWithAFractionStopsAtItsOwnPosition) {
  const Real result = power(-2, 0.5);
  EXPECT_EQ(result.failure, failure::kInvalid);
  EXPECT_EQ(result.stopPosition, 622);
  Field field;
  // The store is given 683, but the message names 622, the position the failure took with it
  // through the multiplication.
  EXPECT_THROW(checkedStore(console, field, result * Real(2), 683), RunEnded);
  EXPECT_EQ(platform.rows()[1], "Error 5 at pgm-ctr: 622");
}

TEST_F(PowerTest, FailedOperandsPassThroughWithoutAStop) {
  // The base fails as -1 / 0, and that number comes out again, not one found by the power itself.
  const Real failedBase = loadcoil::power(Real(-1) / Real(0), Real(0.5), 645);
  EXPECT_EQ(failedBase.failure, failure::kDivisionByZero);
  const Real failedExponent = loadcoil::power(Real(-2), Real(0) * Real(kInf), 645);
  EXPECT_EQ(failedExponent.failure, failure::kInvalid);
}

}  // namespace
}  // namespace loadcoil
