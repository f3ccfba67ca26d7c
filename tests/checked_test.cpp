#include "console/session/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/session/run.h"
#include "support/virtual_platform.h"
#include "console/session/console.h"

namespace loadcoil {
namespace {

constexpr Working kNan = std::numeric_limits<Working>::quiet_NaN();
constexpr Working kInf = std::numeric_limits<Working>::infinity();
constexpr Working kFloatMax = std::numeric_limits<float>::max();
// Halfway between the largest single and 2^128: ties to even round it up.
constexpr Working kFloatOverflowTie = 0x1.ffffffp127L;

class CheckedTest : public ::testing::Test {
 protected:
  testing::VirtualPlatform platform;
  Console console{platform};

  // The message line the run stopped with, or "" when the step went through.
  std::string stopOf(const std::function<void(Console&)>& step) {
    try {
      step(console);
    } catch (const RunEnded&) {
      return platform.rows()[console.state.outputLine - 1];
    }
    return "";
  }
};

struct StoreCase {
  const char* name;
  Working value;
  Field stored;
};

// One rounding to 24 bits, to nearest with ties to even.
const StoreCase kStoreCases[] = {
    {"too small for a single", 1e-50L, 0.0f},
    {"subnormal single kept", 0x1p-140L, 0x1p-140f},
    {"tie to even", 1 + 0x1p-24L, 1.0f},
    {"just above a tie, no double rounding", 1 + 0x1p-24L + 0x1p-60L, 1 + 0x1p-23f},
    {"just below the overflow tie", kFloatOverflowTie - 0x1p64L, std::numeric_limits<float>::max()},
    {"infinity from an exact zero cotangent", kInf, std::numeric_limits<float>::infinity()},
    {"minus zero", -0.0L, -0.0f},
};

TEST_F(CheckedTest, StoreRoundsOnceToTheFieldFormat) {
  for (const StoreCase& c : kStoreCases) {
    SCOPED_TRACE(c.name);
    Field field = 123;
    EXPECT_EQ(stopOf([&](Console& con) { checkedStore(con, field, c.value, 216); }), "");
    EXPECT_EQ(field, c.stored);
    EXPECT_EQ(std::signbit(field), std::signbit(c.stored));
    EXPECT_EQ(console.failure.number, failure::kNone);
  }
}

TEST_F(CheckedTest, StoreBeyondTheLargestSingleStopsWithOverflow) {
  Field field = 0;
  EXPECT_EQ(stopOf([&](Console& c) { checkedStore(c, field, 1e39L, 216); }),
            "Error 6 at pgm-ctr: 216");
  EXPECT_EQ(stopOf([&](Console& c) { checkedStore(c, field, -kFloatOverflowTie, 150); }),
            "Error 6 at pgm-ctr: 150");
}

TEST_F(CheckedTest, StoreReportsTheFailureTheValueCarries) {
  Field field = 0;
  const Real failed = (Real(300) / Real(0.0f)) * Real(kFloatMax);
  EXPECT_EQ(stopOf([&](Console& c) { checkedStore(c, field, failed, 256); }),
            "Error 11 at pgm-ctr: 256");
}

TEST_F(CheckedTest, StoreOfANanThatCarriesNoFailureIsInvalid) {
  Field field = 0;
  EXPECT_EQ(stopOf([&](Console& c) { checkedStore(c, field, kNan, 683); }),
            "Error 5 at pgm-ctr: 683");
}

TEST_F(CheckedTest, StoreAfterAnEarlierFailureReportsTheEarlierOne) {
  console.failure.record(failure::kInvalid);
  Field field = 0;
  EXPECT_EQ(stopOf([&](Console& c) { checkedStore(c, field, 1e39L, 372); }),
            "Error 5 at pgm-ctr: 372");
}

TEST_F(CheckedTest, ComparisonGivesTheOrderInTheWorkingFormat) {
  EXPECT_EQ(checkedCompare(console, 1, 2, 186), Comparison::below);
  EXPECT_EQ(checkedCompare(console, 90, 90, 298), Comparison::equal);
  EXPECT_EQ(checkedCompare(console, -0.0L, 0.0L, 186), Comparison::equal);
  EXPECT_EQ(checkedCompare(console, 1 + 0x1p-63L, 1, 298), Comparison::above);
  EXPECT_EQ(checkedCompare(console, kInf, kFloatMax, 298), Comparison::above);
  EXPECT_EQ(console.failure.number, failure::kNone);
}

TEST_F(CheckedTest, ComparisonWithANanStops) {
  EXPECT_EQ(stopOf([](Console& c) { checkedCompare(c, kNan, 0, 298); }), "Error 5 at pgm-ctr: 298");
  EXPECT_EQ(stopOf([](Console& c) { checkedCompare(c, Real(0) / Real(0), kNan, 1068); }),
            "Error 11 at pgm-ctr: 1068");
}

TEST_F(CheckedTest, CheckStopsOnlyWhenAFailureIsRecorded) {
  EXPECT_EQ(stopOf([](Console& c) { check(c, 577); }), "");
  console.failure.record(failure::kOverflow);
  EXPECT_EQ(stopOf([](Console& c) { check(c, 577); }), "Error 6 at pgm-ctr: 577");
}

}  // namespace
}  // namespace loadcoil
