/*
 * Checks the 80-bit extended format: its literals and bit layout at build time, then comparison,
 * rounding to whole numbers and arithmetic at the edges of its range at run time. Working carries
 * a 64-bit significand with an explicit leading bit and a 15-bit exponent biased by 16383.
 */
#include "console/arithmetic/working_format.h"

#include <gtest/gtest.h>

#include "working_value.h"

namespace loadcoil {
namespace {

// Constants are exact at build time: a literal that is not fails to compile.
static_assert(0x1p0_w == Working(1));
// Hexadecimal 1.8 is 1.5, and 1.5 * 2 = 3.
static_assert(0x1.8p1_w == Working(3));
static_assert((0xc.90fdaa22168c235p-4_w).significand == 0xc90fdaa22168c235);
// The leading bit of 0xc is worth 8, and 8 * 2^-4 = 2^-1, so the biased exponent is 16383 - 1 =
// 0x3ffe.
static_assert((0xc.90fdaa22168c235p-4_w).signExponent == 0x3ffe);
static_assert(18446744073709551615_w == Working::fromUnsigned(~0ull));
// The literal has 65 binary digits but a single significant one, so it is still exact.
static_assert(0x10000000000000000_w == 0x1p64_w);
static_assert(0x1p-16445_w == Working::smallestSubnormal());
static_assert(0x1p-16382_w == Working::smallestNormal());
static_assert(-0x1p3_w == Working(-8));
static_assert(Working(0.1f) == Working(static_cast<double>(0.1f)));
static_assert(Working::fromFloatBits(1) == 0x1p-149_w);  // the smallest float subnormal

struct OrderCase {
  const char* name;
  Working a, b;
  std::partial_ordering order;
};

// The last case differs from 1 by one unit in the last place, 2^-63, which a comparison in double
// would lose.
const OrderCase kOrderCases[] = {
    {"signed zeros", Working(0), Working(-0.0), std::partial_ordering::equivalent},
    {"NaN with itself", Working::quietNaN(), Working::quietNaN(), std::partial_ordering::unordered},
    {"NaN with a number", Working(1), Working::quietNaN(), std::partial_ordering::unordered},
    {"negatives reverse", Working(-2), Working(-1), std::partial_ordering::less},
    {"subnormal below the smallest normal", Working::smallestSubnormal(), Working::smallestNormal(),
     std::partial_ordering::less},
    {"infinity above the largest", Working::infinity(), Working::largest(),
     std::partial_ordering::greater},
    {"minus infinity below everything", -Working::infinity(), -Working::largest(),
     std::partial_ordering::less},
    {"the last bit counts", 0x8000000000000001p-63_w, Working(1), std::partial_ordering::greater},
};

TEST(WorkingFormatTest, ComparesAsIeeeNumbers) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE((c.a <=> c.b) == c.order);
  }
}

TEST(WorkingFormatTest, WholeParts) {
  EXPECT_EQ(toUnsigned(Working::fromUnsigned(~0ull)), ~0ull);
  // The fraction is cut off, not rounded: 1.5 gives 1.
  EXPECT_EQ(toUnsigned(0x1.8p0_w), 1u);
  EXPECT_EQ(toUnsigned(Working(0.5)), 0u);
  EXPECT_EQ(binaryExponent(Working::smallestSubnormal()), -16445);
  // The sign plays no part: 3 = 1.5 * 2^1.
  EXPECT_EQ(binaryExponent(Working(-3)), 1);
  // Ties go to the even neighbour: 2.5 to 2 and -3.5 to -4.
  EXPECT_EQ(roundToWhole(Working(2.5)), Working(2));
  EXPECT_EQ(roundToWhole(Working(-3.5)), Working(-4));
  // The result is minus zero. It compares equal to zero, so only the sign bit shows that the sign
  // was kept.
  EXPECT_TRUE(signBit(roundToWhole(Working(-0.25))));
  EXPECT_EQ(roundDown(Working(-0.25)), Working(-1));
}

// Operations round once within the extended range, the same on every machine.
TEST(WorkingFormatTest, RoundsIntoTheSubnormalsAndToInfinity) {
  const Working min = Working::smallestSubnormal();
  EXPECT_EQ(min / 2, Working(0));     // a tie rounds to even: zero
  EXPECT_EQ((min * 3) / 2, min * 2);  // 1.5 units: a tie, to even
  // One unit below the smallest normal lies the largest subnormal: leading bit clear, the other 63
  // bits set.
  EXPECT_EQ(Working::smallestNormal() - min, Working::fromBits(0, ~0ull >> 1));
  EXPECT_EQ(Working::largest() * 2, Working::infinity());
  // Near the largest value a unit is 2^16320. The addend is just under 2^16319, less than half a
  // unit, so the sum rounds back instead of overflowing.
  EXPECT_EQ(Working::largest() + Working::largest() / 0x1p65_w, Working::largest());
  EXPECT_TRUE(isNan(Working::infinity() - Working::infinity()));
  // IEEE arithmetic defines the square root of minus zero as minus zero.
  EXPECT_TRUE(signBit(squareRoot(Working(-0.0))));
}

}  // namespace
}  // namespace loadcoil
