#include "console/arithmetic/functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/session/checked.h"
#include "console/session/run.h"
#include "support/relative_error.h"
#include "support/virtual_platform.h"
#include "console/session/console.h"

namespace loadcoil {
namespace {

constexpr Working kNan = std::numeric_limits<Working>::quiet_NaN();
constexpr Working kInf = std::numeric_limits<Working>::infinity();
constexpr Working kUlpAtOne = std::numeric_limits<Working>::epsilon();

struct FloorCase {
  Real x;
  Working expected;
};

TEST(FloorTest, RoundsTowardMinusInfinityExactly) {
  const FloorCase cases[] = {
      {Real(2.5), 2},
      {Real(-2.5), -3},
      {Real(0.5) + Real(2.5), 3},
      {Real(0.5) - Real(2.5), -2},
      {Real(-0.25), -1},
      {Real(0x1p62L + 0.5L), 0x1p62L},
      {Real(-0x1p62L - 0.5L), -0x1p62L - 1},
      {Real(1e30L), 1e30L},
      {Real(kInf), kInf},
  };
  for (const FloorCase& c : cases) {
    const Real result = floor(c.x);
    EXPECT_EQ(result.value, c.expected) << static_cast<double>(c.x.value);
    EXPECT_FALSE(result.failed());
  }
  EXPECT_TRUE(std::signbit(floor(Real(-0.0)).value));
  EXPECT_EQ(floor(Real(1) / Real(0)).failure, failure::kDivisionByZero);
}

TEST(LnTest, NaturalLogarithm) {
  EXPECT_EQ(ln(Real(1)).value, 0);
  EXPECT_LE(testing::relativeError(ln(Real(2)).value, 0.693147180559945309417232121458176568L),
            kUlpAtOne);
  EXPECT_LE(testing::relativeError(ln(Real(10)).value, 2.30258509299404568401799145468436421L),
            kUlpAtOne);
  EXPECT_LE(testing::relativeError(ln(Real(1e-30L)).value, -69.0775527898213705205397436405309262L),
            kUlpAtOne);
}

// Just above 1 the result keeps its full relative accuracy; the log series
// up to d^5/5 is exact to far below one ulp there.
TEST(LnTest, KeepsFullRelativeAccuracyJustAboveOne) {
  for (Working d : {0x1p-63L, 0x1p-40L, 0x1p-20L, 0x1p-16L, 0x1p-15L - 0x1p-63L}) {
    const Working series = d * (1 - d * (0.5L - d * (1.0L / 3 - d * (0.25L - d / 5))));
    const Real result = ln(Real(1 + d));
    EXPECT_LE(testing::relativeError(result.value, series), 2 * kUlpAtOne)
        << static_cast<double>(d);
    EXPECT_LE(testing::relativeError(result.value, std::log1p(d)), 2 * kUlpAtOne);
  }
}

TEST(LnTest, OutsideItsDomainCarriesInvalid) {
  for (Working x : {0.0L, -0.0L, -1.0L, -kInf, kInf, kNan}) {
    const Real result = ln(Real(x));
    EXPECT_EQ(result.failure, failure::kInvalid) << static_cast<double>(x);
    EXPECT_TRUE(std::isnan(result.value));
  }
  EXPECT_EQ(ln(Real(1) / Real(0)).failure, failure::kDivisionByZero);
}

class SqrtTest : public ::testing::Test {
 protected:
  testing::VirtualPlatform platform;
  Console console{platform};
};

TEST_F(SqrtTest, RootRoundedOnce) {
  EXPECT_EQ(sqrt(Real(4), 675).value, 2);
  EXPECT_EQ(sqrt(Real(2), 675).value, std::sqrt(2.0L));
  EXPECT_EQ(sqrt(Real(kInf), 675).value, kInf);
  const Real minusZero = sqrt(Real(-0.0), 675);
  EXPECT_TRUE(minusZero.value == 0 && std::signbit(minusZero.value));
  EXPECT_FALSE(minusZero.failed());
}

// The stop travels with the value; the check that receives it prints the
// sqrt's own position, not its own.
TEST_F(SqrtTest, BelowZeroStopsAtItsOwnPosition) {
  for (Working x : {-1e-4000L, -kInf}) {
    const Real result = sqrt(Real(x), 719);
    EXPECT_EQ(result.failure, failure::kInvalid);
    EXPECT_EQ(result.stopPosition, 719);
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
  EXPECT_TRUE(std::isnan(result.value));
}

}  // namespace
}  // namespace loadcoil
