#include "console/arithmetic/number_conversion.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "working_value.h"

namespace loadcoil {
namespace {

using namespace std::string_view_literals;

using testing::nearest;

constexpr Working kNegativeZero = -0.0;
constexpr Working kLargest = 0x1p127_w;

// Value and sign together, so that -0 and +0 are told apart.
void expectSame(Working got, Working expected, std::string_view line) {
  EXPECT_EQ(got, expected) << "line \"" << line << "\"";
  EXPECT_EQ(signBit(got), signBit(expected)) << "sign of line \"" << line << "\"";
}

TEST(NumberConversionTest, LinesGiveTheirLeadingNumber) {
  const struct {
    std::string_view line;
    Working expected;
  } cases[] = {
      // Decimal numbers and where they end.
      {"", 0},
      {"abc", 0},
      {"12abc", 12},
      {"1,5", 1},
      {"1.5", 1.5},
      {".5", 0.5},
      {"0.5", 0.5},
      {"5.", 5},
      {"1.2.3", Working(12) / 10},
      {"1 000", 1},
      {"-7", -7},
      {"+7", 7},
      {"-.5", -0.5},
      {"007.250", 7.25},
      {"0.0015", Working(15) / 10000},
      {"7\x84", 7},
      {"1\0"
       "2"sv,
       1},
      // Signs that stand alone.
      {"+ 7", 0},
      {"--5", kNegativeZero},
      {"-", kNegativeZero},
      {"+", 0},
      {".", 0},
      {"-0", kNegativeZero},
      {"000.000", 0},
      // Exponents.
      {"2.5E3", 2500},
      {"2.5e3", 2500},
      {"2.5D3", 2500},
      {"2.5d3", 2500},
      {"1E", 1},
      {"1E-", 1},
      {"1E+2", 100},
      {"1E-2", Working(1) / 100},
      {"1.5E-3", Working(15) / 10000},
      {"E5", 0},
      {"1E5000", kLargest},
      {"-1E5000", -kLargest},
      {"1E99999999", kLargest},
      {"1E-5000", 0},
      {"-1E-5000", kNegativeZero},
      {"1E4932", kLargest},
      // Only the first 18 significant digits count; the rest act as zeros.
      {"123456789012345678", Working::fromUnsigned(123456789012345678)},
      {"1234567890123456789", Working::fromUnsigned(1234567890123456780)},
      {"123456789012345678901234", Working::fromUnsigned(123456789012345678) * 1000000},
      {"0.000123456789012345678901", Working::fromUnsigned(123456789012345678) / nearest("1e21")},
      // Blanks before the number.
      {"  \t7", 7},
      {"\n\n-3", -3},
      // Radix constants.
      {"&H1F", 31},
      {"&h1f", 31},
      {"&B101", 5},
      {"&b1012", 5},
      {"&17", 15},
      {"&O17", 15},
      {"&Q17", 15},
      {"&q17", 15},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&H0000FFFF", -1},
      {"&H10000", 0},
      {"&177777", -1},
      {"&9", 0},
      {"&H", 0},
      {"&", 0},
      {"&HG1", 0},
      {" &H10", 16},
      {"-&H10", kNegativeZero},
      {"&H1.5", 1},
  };
  for (const auto& c : cases) expectSame(convertNumber(c.line), c.expected, c.line);
}

// The divisor 10^|s| leaves the extended range only for tiny numbers with
// many digits; the result is then some tiny value or zero, never a crash.
TEST(NumberConversionTest, DivisorsBeyondTheRangeGiveATinyResult) {
  for (const char* line : {"1234567890123456789012345E-4940", "1234567890123456789012345E-4957",
                           "0.0000000000000000000000000123456789012345678E-4900"}) {
    const Working value = convertNumber(line);
    EXPECT_TRUE(isFinite(value)) << line;
    EXPECT_GE(value, 0) << line;
    EXPECT_LT(value, nearest("1e-4900")) << line;
  }
}

// Below 10^4932 a value is M * 10^s, finite even where it is far beyond float.
TEST(NumberConversionTest, LargestExponentsStayFinite) {
  const Working value = convertNumber("9.9E4931");
  EXPECT_TRUE(isFinite(value));
  EXPECT_NEAR(testing::toDouble(value / nearest("1e4931")), 9.9, 1e-15);

  // 1E39 converts; only the store into a float field overflows.
  const Working big = convertNumber("1E39");
  EXPECT_GT(big, Working(std::numeric_limits<float>::max()));
  EXPECT_NEAR(testing::toDouble(big / nearest("1e39")), 1.0, 1e-18);
}

}  // namespace
}  // namespace loadcoil
