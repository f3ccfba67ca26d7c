#include "console/arithmetic/power_of_ten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "working_value.h"

namespace loadcoil {
namespace {

using testing::nearest;

// A natural number in 32-bit limbs, least significant first; just enough to
// know 10^n exactly.
struct BigNatural {
  std::vector<std::uint32_t> limbs{1};

  void multiplyBy10() {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  int bitLength() const {
    int top = 31;
    while (((limbs.back() >> top) & 1) == 0) --top;
    return static_cast<int>(limbs.size() - 1) * 32 + top + 1;
  }
  bool bit(int i) const { return (limbs[i / 32] >> (i % 32)) & 1; }

  // The nearest extended value, ties to even.
  Working nearest() const {
    const int length = bitLength();
    const int shift = length > 64 ? length - 64 : 0;
    std::uint64_t m = 0;
    for (int i = length - 1; i >= shift; --i) m = (m << 1) | bit(i);
    if (shift > 0 && bit(shift - 1)) {
      bool sticky = false;
      for (int i = 0; i < shift - 1 && !sticky; ++i) sticky = bit(i);
      if (sticky || (m & 1)) ++m;  // a carry out of 64 bits cannot happen for 10^n
    }
    return Working::fromUnsigned(m) * testing::powerOfTwo(shift);
  }
};

TEST(PowerOfTenScalingTest, SmallCasesAreExact) {
  const struct {
    Working x;
    int n;
    Working expected;
  } cases[] = {
      {1, 3, 1000},    {1, 8, 100000000},        {1, 16, 1e16}, {5, -1, 0.5},
      {-5, -1, -0.5},  {1, 7, 10000000},         {3, 0, 3},     {1, 27, nearest("1e27")},
      {123, 2, 12300}, {3, -2, nearest("0.03")},  // one division of 3 by 100
  };
  for (const auto& c : cases) {
    EXPECT_EQ(powerOfTenScaling(c.x, static_cast<std::int16_t>(c.n)), c.expected)
        << ::testing::PrintToString(c.x) << " by " << c.n;
  }
}

// The table entries C(i) are reached alone by 10^(8 * 2^i); each must be the
// extended value nearest to the exact power. The decimal reading that the
// other tests use as a reference must agree with the exact power too.
TEST(PowerOfTenScalingTest, TableEntriesAreTheNearestExtendedValues) {
  BigNatural power;
  int exponent = 0;
  for (int i = 0; i < 10; ++i) {
    const int n = 8 << i;
    while (exponent < n) {
      power.multiplyBy10();
      ++exponent;
    }
    EXPECT_EQ(powerOfTenScaling(1, static_cast<std::int16_t>(n)), power.nearest()) << "10^" << n;
    EXPECT_EQ(nearest("1e" + std::to_string(n)), power.nearest()) << "10^" << n;
  }
}

// Each product rounds once, so any power stays within a few units in the last
// place of the correctly rounded one (MPFR's reading of "1eN").
TEST(PowerOfTenScalingTest, EveryPowerInTheNormalRangeIsCloseToTheExactOne) {
  int worst = 0;
  for (int n = -4931; n <= 4932; ++n) {
    const Working expected = nearest("1e" + std::to_string(n));
    const Working got = powerOfTenScaling(1, static_cast<std::int16_t>(n));
    const Working ulp = testing::powerOfTwo(binaryExponent(expected) - 63);
    const int ulps = static_cast<int>(toUnsigned(abs(got - expected) / ulp));
    ASSERT_LE(ulps, 8) << "10^" << n;
    worst = std::max(worst, ulps);
  }
  RecordProperty("worst_ulps", worst);
}

TEST(PowerOfTenScalingTest, ExponentsBeyondTheRangeSaturateWithoutNaN) {
  EXPECT_EQ(powerOfTenScaling(1, 5000), Working::infinity());
  EXPECT_EQ(powerOfTenScaling(-1, 32767), -Working::infinity());
  EXPECT_EQ(powerOfTenScaling(1, -5000), 0);
  EXPECT_EQ(powerOfTenScaling(1, -32768), 0);
  EXPECT_EQ(powerOfTenScaling(0, 32767), 0);
  const Working tiny = nearest("1e-4000");
  const Working huge = nearest("1e4000");
  const Working step = nearest("1e4096");
  EXPECT_EQ(powerOfTenScaling(tiny, 8200), powerOfTenScaling(tiny * step, 4104));
  EXPECT_EQ(powerOfTenScaling(huge, -4100), huge / step / 10000);
}

}  // namespace
}  // namespace loadcoil
