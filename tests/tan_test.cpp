#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "console/arithmetic/functions.h"
#include "support/relative_error.h"

namespace loadcoil {
namespace {

constexpr Working kNan = std::numeric_limits<Working>::quiet_NaN();
constexpr Working kInf = std::numeric_limits<Working>::infinity();
constexpr Working kQuarterPi = 0xc.90fdaa22168c235p-4L;

// The calculator's argument for an electrical length of exactly 90 degrees
// lies just above pi/2.
TEST(TanTest, JustAboveNinetyDegreesIsLargeAndNegative) {
  const Real result = tan(Real(1.57079994678497314453125L));
  EXPECT_FALSE(result.failed());
  EXPECT_NEAR(result.value, -276243.85L, 0.01L);
}

// Every octant, both signs, against the library tangent, which reduces by the
// exact pi. Held to 64 bits, pi/4 is off by less than 2^-66, so the reduced
// angle may be off by |x| * 2^-66 / (pi/4), which tan magnifies by
// 1 / |sin x cos x| relative to its value.
TEST(TanTest, AgreesWithTheLibraryInEveryOctant) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> argument(-40, 40);
  for (int i = 0; i < 20000; ++i) {
    const Working x = argument(random);
    const Working magnification = 1 / std::fabs(std::sin(x) * std::cos(x));
    if (magnification > 1e4L) continue;
    const Working bound = (std::fabs(x) * 0x1p-66L / kQuarterPi + 0x1p-62L) * magnification;
    const Real result = tan(Real(x));
    ASSERT_FALSE(result.failed());
    ASSERT_LE(testing::relativeError(result.value, std::tan(x)), bound) << static_cast<double>(x);
  }
}

TEST(TanTest, ZeroAndNanComeBackUnchanged) {
  EXPECT_TRUE(std::signbit(tan(Real(-0.0)).value));
  EXPECT_EQ(tan(Real(0.0)).value, 0);
  const Real nan = tan(Real(kNan));
  EXPECT_TRUE(std::isnan(nan.value));
  EXPECT_FALSE(nan.failed());
}

TEST(TanTest, CotangentOfAnExactZeroIsPlusInfinity) {
  for (Working x : {2 * kQuarterPi, -2 * kQuarterPi}) {
    const Real result = tan(Real(x));
    EXPECT_EQ(result.value, kInf);
    EXPECT_FALSE(result.failed());
  }
  EXPECT_EQ(tan(Real(4 * kQuarterPi)).value, 0);
}

TEST(TanTest, InfinityAndHugeArgumentsAreInvalid) {
  for (Working x : {kInf, -kInf, 0x1p63L, -0x1p63L, 1e300L}) {
    const Real result = tan(Real(x));
    EXPECT_EQ(result.failure, failure::kInvalid) << static_cast<double>(x);
    EXPECT_TRUE(std::isnan(result.value));
  }
  const Real largest = tan(Real(0x1p63L - 1));
  EXPECT_FALSE(largest.failed());
  EXPECT_TRUE(std::isfinite(largest.value));
  EXPECT_EQ(tan(Real(0) / Real(0)).failure, failure::kDivisionByZero);
}

}  // namespace
}  // namespace loadcoil
