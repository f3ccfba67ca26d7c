#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "console/arithmetic/functions.h"
#include "support/relative_error.h"
#include "working_value.h"

namespace loadcoil {
namespace {

using testing::nearest;

constexpr Working kNan = Working::quietNaN();
constexpr Working kInf = Working::infinity();
constexpr Working kQuarterPi = 0xc.90fdaa22168c235p-4_w;

// The calculator's argument for an electrical length of exactly 90 degrees
// lies just above pi/2.
TEST(TanTest, JustAboveNinetyDegreesIsLargeAndNegative) {
  const Real result = tan(Real(nearest("1.57079994678497314453125")));
  EXPECT_FALSE(result.failed());
  EXPECT_NEAR(testing::toDouble(result.value), -276243.85, 0.01);
}

// Every octant, both signs, against the tangent of the exact argument. Held
// to 64 bits, pi/4 is off by less than 2^-66, so the reduced angle may be off
// by |x| * 2^-66 / (pi/4), which tan magnifies by 1 / |sin x cos x| relative
// to its value.
TEST(TanTest, AgreesWithTheExactTangentInEveryOctant) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> argument(-40, 40);
  for (int i = 0; i < 20000; ++i) {
    const Working x = argument(random);
    const double d = testing::toDouble(x);
    const double sinCos = std::abs(std::sin(d) * std::cos(d));
    if (sinCos < 1e-4) continue;
    const Working magnification = 1 / Working(sinCos);
    const Working bound = (abs(x) * 0x1p-66_w / kQuarterPi + 0x1p-62_w) * magnification;
    const Working exact =
        testing::correctlyRounded([](mpfr_ptr r, mpfr_srcptr v) { mpfr_tan(r, v, MPFR_RNDN); }, x);
    const Real result = tan(Real(x));
    ASSERT_FALSE(result.failed());
    ASSERT_LE(testing::relativeError(result.value, exact), bound) << testing::toDouble(x);
  }
}

// Within the first octant nothing is reduced: the tangent is correctly rounded.
TEST(TanTest, FirstOctantIsCorrectlyRounded) {
  for (Working x : {0x1p-40_w, nearest("0.1"), nearest("0.5"), kQuarterPi - 0x1p-63_w}) {
    const Working exact =
        testing::correctlyRounded([](mpfr_ptr r, mpfr_srcptr v) { mpfr_tan(r, v, MPFR_RNDN); }, x);
    EXPECT_EQ(tan(Real(x)).value, exact) << testing::toDouble(x);
  }
}

TEST(TanTest, ZeroAndNanComeBackUnchanged) {
  EXPECT_TRUE(signBit(tan(Real(-0.0)).value));
  EXPECT_EQ(tan(Real(0.0)).value, 0);
  const Real nan = tan(Real(kNan));
  EXPECT_TRUE(isNan(nan.value));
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
  for (Working x : {kInf, -kInf, 0x1p63_w, -0x1p63_w, nearest("1e300")}) {
    const Real result = tan(Real(x));
    EXPECT_EQ(result.failure, failure::kInvalid) << testing::toDouble(x);
    EXPECT_TRUE(isNan(result.value));
  }
  const Real largest = tan(Real(0x1p63_w - 1));
  EXPECT_FALSE(largest.failed());
  EXPECT_TRUE(isFinite(largest.value));
  EXPECT_EQ(tan(Real(0) / Real(0)).failure, failure::kDivisionByZero);
}

}  // namespace
}  // namespace loadcoil
