#include "console/arithmetic/number_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

#include "support/relative_error.h"

namespace loadcoil {
namespace {

struct NumberTextCase {
  Working value;
  const char* sevenDigits;
  const char* fifteenDigits;
};

// Values are the nearest extended numbers; the float literals are stored
// quantities widened to the working format.
const NumberTextCase kCases[] = {
    {0.0L, " 0 ", " 0 "},
    {-0.0L, " 0 ", " 0 "},
    {1.0L, " 1 ", " 1 "},
    {25.0L, " 25 ", " 25 "},
    {-3.0L, "-3 ", "-3 "},
    {0.5L, " .5 ", " .5 "},
    {-0.5L, "-.5 ", "-.5 "},
    {2.5L, " 2.5 ", " 2.5 "},
    {0.1L, " .1 ", " .1 "},
    {0.1f, " .1 ", " .100000001490116 "},
    {2.6f, " 2.6 ", " 2.59999990463257 "},
    {0.05f, " .05 ", " 5.00000007450581E-2 "},
    {1234567.0L, " 1234567 ", " 1234567 "},
    {12345678.0L, " 1.234568E+7 ", " 12345678 "},
    {123456789.0L, " 1.234568E+8 ", " 123456789 "},
    {123456789.0f, " 1.234568E+8 ", " 123456792 "},
    {1000000.0L, " 1000000 ", " 1000000 "},
    {10000000.0L, " 1E+7 ", " 10000000 "},
    {9999999.5L, " 1E+7 ", " 9999999.5 "},
    {0.0001L, " .0001 ", " .0001 "},
    {0.0001f, " .0001 ", " 9.99999974737875E-5 "},
    {0.00001L, " .00001 ", " .00001 "},
    {0.0000001L, " .0000001 ", " .0000001 "},
    {0.00000001L, " 1E-8 ", " .00000001 "},
    {0.00012345L, " 1.2345E-4 ", " .00012345 "},
    {1E+20L, " 1E+20 ", " 1E+20 "},
    {1E-20L, " 1E-20 ", " 1E-20 "},
    {1E+100L, " 1E+100 ", " 1E+100 "},
    {2.6666667L, " 2.666667 ", " 2.6666667 "},
    {7.0000005L, " 7.000001 ", " 7.0000005 "},
    {0.99999996L, " 1 ", " .99999996 "},
    {1234.5678L, " 1234.568 ", " 1234.5678 "},
    {-2.5E+9L, "-2.5E+9 ", "-2500000000 "},
    {1E+15L, " 1E+15 ", " 1E+15 "},
    {123456789012345.0L, " 1.234568E+14 ", " 123456789012345 "},
    {1234567890123456.0L, " 1.234568E+15 ", " 1.23456789012346E+15 "},
    // Rounding on the 18-digit value carries into a new leading digit.
    {999999.95L, " 1000000 ", " 999999.95 "},
};

TEST(NumberTextTest, WorkedExamplesInBothPrecisions) {
  for (const NumberTextCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << std::setprecision(21) << c.value);
    EXPECT_EQ(numberText(c.value, 7), c.sevenDigits);
    EXPECT_EQ(numberText(c.value, 15), c.fifteenDigits);
  }
}

TEST(NumberTextTest, InfinityAndNanGiveNothing) {
  const Working inf = std::numeric_limits<Working>::infinity();
  for (Working v : {inf, -inf, std::numeric_limits<Working>::quiet_NaN()}) {
    EXPECT_EQ(numberText(v, 7), std::nullopt);
    EXPECT_EQ(numberText(v, 15), std::nullopt);
  }
}

TEST(NumberTextTest, ExtremesOfTheWorkingRange) {
  const Working max = std::numeric_limits<Working>::max();
  EXPECT_EQ(numberText(max, 7), " 1.189731E+4932 ");
  EXPECT_EQ(numberText(-max, 15), "-1.18973149535723E+4932 ");
  EXPECT_EQ(numberText(std::numeric_limits<Working>::denorm_min(), 7), " 0 ");
  EXPECT_EQ(numberText(std::numeric_limits<float>::max(), 7), " 3.402823E+38 ");
  EXPECT_EQ(numberText(std::numeric_limits<float>::denorm_min(), 7), " 1.401298E-45 ");
}

// Below 2^-680 the exponent estimate can be one too high; the digits must
// still start with a non-zero one and agree with the value.
TEST(NumberTextTest, TinyMagnitudesKeepSignificantDigits) {
  const Working min = std::numeric_limits<Working>::min();
  EXPECT_EQ(numberText(min, 7), " 3.362103E-4932 ");
  for (int e = -16382; e < -680; e += 37) {
    const Working v = std::ldexp(1.0L, e);
    const std::string text = *numberText(v, 15);
    SCOPED_TRACE(text);
    ASSERT_NE(text[1], '0');
    EXPECT_LE(testing::relativeError(std::strtold(text.c_str(), nullptr), v), 5e-15L);
  }
}

// The 15-digit text of a random double read back must be within half a unit
// of the 15th digit; the 18-digit intermediate is far more exact than that.
TEST(NumberTextTest, FifteenDigitsReadBackCloseToTheValue) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> exponent(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    const Working v = std::pow(10.0L, static_cast<Working>(exponent(random)));
    const std::string text = *numberText(v, 15);
    const Working back = std::strtold(text.c_str(), nullptr);
    ASSERT_LE(std::fabs(back - v) / v, 5.0e-15L) << text;
  }
}

TEST(NumberTextTest, LeavesNoExceptionFlagsBehind) {
  std::feclearexcept(FE_ALL_EXCEPT);
  numberText(0.1L, 15);
  numberText(std::numeric_limits<Working>::max(), 7);
  numberText(std::numeric_limits<Working>::min(), 7);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

}  // namespace
}  // namespace loadcoil
