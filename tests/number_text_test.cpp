/*
 * Checks the text that numberText gives for working-format values at 7 and 15 significant digits.
 * A table pairs values with their exact text in both precisions; separate tests cover infinities
 * and NaN, the ends of the range, tiny magnitudes, random doubles and the exception flags. Where
 * the digits are not listed, the text is read back with nearest and its relative error is bounded.
 */
#include "console/arithmetic/number_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "support/relative_error.h"
#include "working_value.h"

namespace loadcoil {
namespace {

using testing::nearest;

// The expected texts start with a sign place, a space or a minus, and end with a space. Trailing
// zeros and the zero before the point are dropped.
struct NumberTextCase {
  Working value;
  // Fixed notation gives way to an exponent once it needs more than seven digits: 12345678 becomes
  // 1.234568E+7, and .0000001 stays while the next smaller power becomes 1E-8.
  const char* sevenDigits;
  // The same limit at fifteen: 0.05f would need sixteen places after the point, so it becomes
  // 5.00000007450581E-2.
  const char* fifteenDigits;
};

// Values are the nearest extended numbers; the float literals are stored
// quantities widened to the working format.
const NumberTextCase kCases[] = {
    {nearest("0.0"), " 0 ", " 0 "},
    {-nearest("0.0"), " 0 ", " 0 "},
    {nearest("1.0"), " 1 ", " 1 "},
    {nearest("25.0"), " 25 ", " 25 "},
    {-nearest("3.0"), "-3 ", "-3 "},
    {nearest("0.5"), " .5 ", " .5 "},
    {-nearest("0.5"), "-.5 ", "-.5 "},
    {nearest("2.5"), " 2.5 ", " 2.5 "},
    {nearest("0.1"), " .1 ", " .1 "},
    {0.1f, " .1 ", " .100000001490116 "},
    {2.6f, " 2.6 ", " 2.59999990463257 "},
    {0.05f, " .05 ", " 5.00000007450581E-2 "},
    {nearest("1234567.0"), " 1234567 ", " 1234567 "},
    {nearest("12345678.0"), " 1.234568E+7 ", " 12345678 "},
    {nearest("123456789.0"), " 1.234568E+8 ", " 123456789 "},
    {123456789.0f, " 1.234568E+8 ", " 123456792 "},
    {nearest("1000000.0"), " 1000000 ", " 1000000 "},
    {nearest("10000000.0"), " 1E+7 ", " 10000000 "},
    {nearest("9999999.5"), " 1E+7 ", " 9999999.5 "},
    {nearest("0.0001"), " .0001 ", " .0001 "},
    {0.0001f, " .0001 ", " 9.99999974737875E-5 "},
    {nearest("0.00001"), " .00001 ", " .00001 "},
    {nearest("0.0000001"), " .0000001 ", " .0000001 "},
    {nearest("0.00000001"), " 1E-8 ", " .00000001 "},
    {nearest("0.00012345"), " 1.2345E-4 ", " .00012345 "},
    {nearest("1E+20"), " 1E+20 ", " 1E+20 "},
    {nearest("1E-20"), " 1E-20 ", " 1E-20 "},
    {nearest("1E+100"), " 1E+100 ", " 1E+100 "},
    {nearest("2.6666667"), " 2.666667 ", " 2.6666667 "},
    {nearest("7.0000005"), " 7.000001 ", " 7.0000005 "},
    {nearest("0.99999996"), " 1 ", " .99999996 "},
    {nearest("1234.5678"), " 1234.568 ", " 1234.5678 "},
    {-nearest("2.5E+9"), "-2.5E+9 ", "-2500000000 "},
    {nearest("1E+15"), " 1E+15 ", " 1E+15 "},
    {nearest("123456789012345.0"), " 1.234568E+14 ", " 123456789012345 "},
    {nearest("1234567890123456.0"), " 1.234568E+15 ", " 1.23456789012346E+15 "},
    // Rounding on the 18-digit value carries into a new leading digit.
    {nearest("999999.95"), " 1000000 ", " 999999.95 "},
};

TEST(NumberTextTest, WorkedExamplesInBothPrecisions) {
  for (const NumberTextCase& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.value));
    // The result is an optional, so this comparison also fails when no text comes back.
    EXPECT_EQ(numberText(c.value, 7), c.sevenDigits);
    EXPECT_EQ(numberText(c.value, 15), c.fifteenDigits);
  }
}

TEST(NumberTextTest, InfinityAndNanGiveNothing) {
  const Working inf = Working::infinity();
  for (Working v : {inf, -inf, Working::quietNaN()}) {
    EXPECT_EQ(numberText(v, 7), std::nullopt);
    EXPECT_EQ(numberText(v, 15), std::nullopt);
  }
}

TEST(NumberTextTest, ExtremesOfTheWorkingRange) {
  const Working max = Working::largest();
  EXPECT_EQ(numberText(max, 7), " 1.189731E+4932 ");
  EXPECT_EQ(numberText(-max, 15), "-1.18973149535723E+4932 ");
  // The float's smallest subnormal two lines down keeps its digits because it is a normal number
  // once widened.
  EXPECT_EQ(numberText(Working::smallestSubnormal(), 7), " 0 ");
  EXPECT_EQ(numberText(std::numeric_limits<float>::max(), 7), " 3.402823E+38 ");
  EXPECT_EQ(numberText(std::numeric_limits<float>::denorm_min(), 7), " 1.401298E-45 ");
}

// Below 2^-680 the exponent estimate can be one too high; the digits must
// still start with a non-zero one and agree with the value.
TEST(NumberTextTest, TinyMagnitudesKeepSignificantDigits) {
  const Working min = Working::smallestNormal();
  EXPECT_EQ(numberText(min, 7), " 3.362103E-4932 ");
  // Starts at the smallest normal exponent; the step of 37 samples the range instead of trying
  // each power.
  for (int e = -16382; e < -680; e += 37) {
    const Working v = testing::powerOfTwo(e);
    const std::string text = *numberText(v, 15);
    SCOPED_TRACE(text);
    // text[0] is the sign place, so the first digit is at index 1.
    ASSERT_NE(text[1], '0');
    // Half a unit of the 15th digit weighs most when the leading digits are 1.00: 0.5E-14 of 1 is
    // 5e-15.
    EXPECT_LE(testing::relativeError(nearest(text), v), nearest("5e-15"));
  }
}

// The 15-digit text of a random double read back must be within half a unit
// of the 15th digit; the 18-digit intermediate is far more exact than that.
TEST(NumberTextTest, FifteenDigitsReadBackCloseToTheValue) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> exponent(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    // Drawing the exponent rather than the value spreads the samples evenly over the decades from
    // 1E-300 to 1E+300.
    const Working v = std::pow(10.0, exponent(random));
    const std::string text = *numberText(v, 15);
    ASSERT_LE(testing::relativeError(nearest(text), v), nearest("5e-15")) << text;
  }
}

TEST(NumberTextTest, LeavesNoExceptionFlagsBehind) {
  std::feclearexcept(FE_ALL_EXCEPT);
  numberText(nearest("0.1"), 15);
  numberText(Working::largest(), 7);
  numberText(Working::smallestNormal(), 7);
  // Flags stay set until cleared, so one check covers the three calls above, the reading by
  // nearest included.
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

}  // namespace
}  // namespace loadcoil
