#include "console/session/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "console/session/console.h"
#include "console/session/run.h"
#include "field_value.h"
#include "support/virtual_platform.h"
#include "working_value.h"

namespace loadcoil {
namespace {

using testing::asFloat;
using testing::nearest;

// A field takes part in no float arithmetic: it only widens to the working
// value, and nothing but the checked store writes a computed value into it.
static_assert(!std::is_convertible_v<Field, float> && !std::is_convertible_v<Field, double>);
static_assert(std::is_same_v<decltype(Field() * Field()), Real>);
static_assert(!std::is_assignable_v<Field&, float> && !std::is_assignable_v<Field&, Real>);

constexpr Working kNan = Working::quietNaN();
constexpr Working kInf = Working::infinity();
constexpr Working kFloatMax = std::numeric_limits<float>::max();
// Halfway between the largest single and 2^128: ties to even round it up.
constexpr Working kFloatOverflowTie = 0x1.ffffffp127_w;

// A failure recorded by an earlier step that no check has seen yet.
constexpr std::uint16_t kNoEarlierFailure = failure::kNone;

// Runs one step on a fresh console whose failure record holds `earlier`;
// gives the message line the run stopped with, or "" when it went through.
std::string stopOf(const std::function<void(Console&)>& step,
                   std::uint16_t earlier = kNoEarlierFailure) {
  testing::VirtualPlatform platform;
  Console console(platform);
  console.failure.record(earlier);
  try {
    step(console);
  } catch (const RunEnded&) {
    return platform.rows()[console.state.outputLine - 1];
  }
  EXPECT_EQ(console.failure.number, failure::kNone);
  return "";
}

struct StoreCase {
  const char* name;
  Real value;
  Position position;
  std::uint16_t earlier;
  const char* stop;  // "" when the store goes through
  float stored;      // the field after a store that went through
};

const StoreCase kStoreCases[] = {
    // One rounding to 24 bits, to nearest with ties to even.
    {"too small for a single", nearest("1e-50"), 238, kNoEarlierFailure, "", 0.0f},
    {"subnormal single kept", 0x1p-140_w, 216, kNoEarlierFailure, "", 0x1p-140f},
    {"tie to even", 0x1.000001p0_w, 216, kNoEarlierFailure, "", 1.0f},
    {"just above a tie, no double rounding", 0x1.000001000000001p0_w, 216, kNoEarlierFailure, "",
     1 + 0x1p-23f},
    {"just below the overflow tie", kFloatOverflowTie - 0x1p64_w, 216, kNoEarlierFailure, "",
     std::numeric_limits<float>::max()},
    {"infinity from an exact zero cotangent", kInf, 404, kNoEarlierFailure, "",
     std::numeric_limits<float>::infinity()},
    {"minus zero", -0.0, 216, kNoEarlierFailure, "", -0.0f},
    // Failures, reported with the store's position.
    {"beyond the largest single", nearest("1e39"), 216, kNoEarlierFailure,
     "Error 6 at pgm-ctr: 216", 0},
    {"negative overflow tie", -kFloatOverflowTie, 150, kNoEarlierFailure, "Error 6 at pgm-ctr: 150",
     0},
    {"failure carried by the value", (Real(300) / Real(0)) * Real(kFloatMax), 256,
     kNoEarlierFailure, "Error 11 at pgm-ctr: 256", 0},
    {"NaN that carries no failure", kNan, 683, kNoEarlierFailure, "Error 5 at pgm-ctr: 683", 0},
    {"an earlier failure comes first", nearest("1e39"), 372, failure::kInvalid,
     "Error 5 at pgm-ctr: 372", 0},
    // A stop of sqrt or power prints the function's position instead.
    {"stop carried from sqrt", Real(kNan, failure::kInvalid, 996), 1004, kNoEarlierFailure,
     "Error 5 at pgm-ctr: 996", 0},
};

TEST(CheckedStoreTest, RoundsOnceToTheFieldFormatOrStopsAtItsPosition) {
  for (const StoreCase& c : kStoreCases) {
    SCOPED_TRACE(c.name);
    Field field{123.0f};
    EXPECT_EQ(
        stopOf([&](Console& con) { checkedStore(con, field, c.value, c.position); }, c.earlier),
        c.stop);
    if (*c.stop != '\0') continue;
    EXPECT_EQ(asFloat(field), c.stored);
    EXPECT_EQ(std::signbit(asFloat(field)), std::signbit(c.stored));
  }
}

struct CompareCase {
  const char* name;
  Real a, b;
  Position position;
  std::optional<Comparison> outcome;  // none when the comparison stops
  const char* stop;
};

const CompareCase kCompareCases[] = {
    {"below", 1, 2, 186, Comparison::below, ""},
    {"equal", 90, 90, 298, Comparison::equal, ""},
    {"signed zeros are equal", -0.0, 0.0, 186, Comparison::equal, ""},
    {"in 64 bits", 0x8000000000000001p-63_w, 1, 298, Comparison::above, ""},
    {"infinity above every single", kInf, kFloatMax, 298, Comparison::above, ""},
    {"with a NaN", kNan, 0, 298, std::nullopt, "Error 5 at pgm-ctr: 298"},
    {"failed operand first", Real(0) / Real(0), kNan, 1068, std::nullopt,
     "Error 11 at pgm-ctr: 1068"},
};

TEST(CheckedCompareTest, GivesTheOrderInTheWorkingFormatOrStops) {
  for (const CompareCase& c : kCompareCases) {
    SCOPED_TRACE(c.name);
    std::optional<Comparison> outcome;
    EXPECT_EQ(stopOf([&](Console& con) { outcome = checkedCompare(con, c.a, c.b, c.position); }),
              c.stop);
    EXPECT_EQ(outcome, c.outcome);
  }
}

TEST(CheckTest, StopsOnlyWhenAFailureIsRecorded) {
  EXPECT_EQ(stopOf([](Console& c) { check(c, 577); }), "");
  EXPECT_EQ(stopOf([](Console& c) { check(c, 577); }, failure::kOverflow),
            "Error 6 at pgm-ctr: 577");
}

}  // namespace
}  // namespace loadcoil
