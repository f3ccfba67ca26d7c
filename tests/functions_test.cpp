/*
 * Checks floor, ln and sqrt on Real, which carries a working value together with a failure number.
 * The tests compare results exactly or within two units in the last place, and check that a
 * failure from an earlier division reaches the result unchanged. For sqrt they also follow a
 * failed value into checkedStore, where the run ends and the message appears.
 */
#include "console/arithmetic/functions.h"

#include <gtest/gtest.h>

#include "console/session/checked.h"
#include "console/session/console.h"
#include "console/session/run.h"
#include "support/relative_error.h"
#include "support/virtual_platform.h"
#include "working_value.h"

namespace loadcoil {
namespace {

using testing::nearest;

constexpr Working kNan = Working::quietNaN();
constexpr Working kInf = Working::infinity();
// The gap between 1 and the next working value, 2^-63; it serves as the unit for relative error
// bounds.
constexpr Working kUlpAtOne = 0x1p-63_w;

struct FloorCase {
  Real x;
  Working expected;
};

TEST(FloorTest, RoundsTowardMinusInfinityExactly) {
  // The two hexadecimal inputs are 2^62 + 0.5 and its negative, which need all 64 significant
  // bits. They must give 2^62 and -(2^62 + 1); a detour through double would lose the half and
  // miss the second result.
  const FloorCase cases[] = {
      {Real(2.5), 2},
      {Real(-2.5), -3},
      {Real(0.5) + Real(2.5), 3},
      {Real(0.5) - Real(2.5), -2},
      {Real(-0.25), -1},
      {Real(0x8000000000000001p-1_w), 0x1p62_w},
      {Real(-0x8000000000000001p-1_w), -0x4000000000000001p0_w},
      {Real(nearest("1e30")), nearest("1e30")},
      {Real(kInf), kInf},
  };
  for (const FloorCase& c : cases) {
    const Real result = floor(c.x);
    EXPECT_EQ(result.value, c.expected) << testing::toDouble(c.x.value);
    EXPECT_FALSE(result.failed());
  }
  // Minus zero compares equal to zero, so only the sign bit shows that floor kept it.
  EXPECT_TRUE(signBit(floor(Real(-0.0)).value));
  EXPECT_EQ(floor(Real(1) / Real(0)).failure, failure::kDivisionByZero);
}

// Correctly rounded: the working value nearest to the true logarithm.
TEST(LnTest, NaturalLogarithmIsCorrectlyRounded) {
  EXPECT_EQ(ln(Real(1)).value, 0);
  EXPECT_EQ(ln(Real(2)).value, nearest("0.693147180559945309417232121458176568"));
  EXPECT_EQ(ln(Real(10)).value, nearest("2.30258509299404568401799145468436421"));
  EXPECT_EQ(ln(Real(nearest("1e-30"))).value,
            testing::correctlyRounded([](mpfr_ptr r, mpfr_srcptr x) { mpfr_log(r, x, MPFR_RNDN); },
                                      nearest("1e-30")));
  EXPECT_EQ(ln(Real(Working::largest())).value,
            nearest("11356.5234062941439494918768678621406161"));
  EXPECT_EQ(ln(Real(Working::smallestSubnormal())).value,
            nearest("-11398.8053843083006133663822373797136620"));
}

// Just above 1 the result keeps its full relative accuracy; the log series
// up to d^5/5 is exact to far below one ulp there.
TEST(LnTest, KeepsFullRelativeAccuracyJustAboveOne) {
  // Each d is a multiple of 2^-63 below 2^-15, so 1 + d is exact and ln receives the same d as the
  // series.
  for (Working d : {0x1p-63_w, 0x1p-40_w, 0x1p-20_w, 0x1p-16_w, 0x1p-15_w - 0x1p-63_w}) {
    const Working series = d * (1 - d * (0.5 - d * (Working(1) / 3 - d * (0.25 - d / 5))));
    const Real result = ln(Real(1 + d));
    EXPECT_LE(testing::relativeError(result.value, series), 2 * kUlpAtOne) << testing::toDouble(d);
  }
}

TEST(LnTest, OutsideItsDomainCarriesInvalid) {
  // Both zeros and plus infinity count as outside the domain too, not just negative numbers and
  // NaN.
  for (Working x : {Working(0), Working(-0.0), Working(-1), -kInf, kInf, kNan}) {
    const Real result = ln(Real(x));
    EXPECT_EQ(result.failure, failure::kInvalid) << testing::toDouble(x);
    EXPECT_TRUE(isNan(result.value));
  }
  // An operand that has already failed keeps its own number instead of turning into kInvalid.
  EXPECT_EQ(ln(Real(1) / Real(0)).failure, failure::kDivisionByZero);
}

class SqrtTest : public ::testing::Test {
 protected:
  testing::VirtualPlatform platform;
  Console console{platform};
};

TEST_F(SqrtTest, RootRoundedOnce) {
  EXPECT_EQ(sqrt(Real(4), 675).value, 2);
  EXPECT_EQ(sqrt(Real(2), 675).value, nearest("1.41421356237309504880168872420969808"));
  EXPECT_EQ(sqrt(Real(kInf), 675).value, kInf);
  const Real minusZero = sqrt(Real(-0.0), 675);
  EXPECT_TRUE(minusZero.value == 0 && signBit(minusZero.value));
  EXPECT_FALSE(minusZero.failed());
}

// The stop travels with the value; the check that receives it prints the
// sqrt's own position, not its own.
TEST_F(SqrtTest, BelowZeroStopsAtItsOwnPosition) {
  // -1e-4000 is far below the range of double, where it would become minus zero and pass as a
  // valid operand; the sign must be tested on the full working value.
  for (Working x : {-nearest("1e-4000"), -kInf}) {
    const Real result = sqrt(Real(x), 719);
    EXPECT_EQ(result.failure, failure::kInvalid);
    EXPECT_EQ(result.stopPosition, 719);
    // Each pass needs its own platform, since the previous run has ended and left its message on
    // the screen.
    testing::VirtualPlatform stopped;
    Console c(stopped);
    Field field;
    EXPECT_THROW(checkedStore(c, field, result, 732), RunEnded);
    EXPECT_EQ(stopped.rows()[1], "Error 5 at pgm-ctr: 719");
  }
}

// After a failed division sqrt sees no value below zero: the failure goes on
// to the next check.
TEST_F(SqrtTest, FailedValuePassesThroughWithoutAStop) {
  const Real result = sqrt(Real(-1) / Real(0), 675);
  EXPECT_EQ(result.failure, failure::kDivisionByZero);
  EXPECT_TRUE(isNan(result.value));
}

}  // namespace
}  // namespace loadcoil
