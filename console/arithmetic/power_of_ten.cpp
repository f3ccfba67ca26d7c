#include "console/arithmetic/power_of_ten.h"

#include <cstdlib>

namespace loadcoil {
namespace {

// 10^(|n| mod 8), all exact.
constexpr Working kSmallPowers[8] = {1.0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L};

// C(i): the extended value nearest to 10^(8 * 2^i), for the set bits i of
// |n| div 8. The compiler rounds each literal correctly; 1e8L and 1e16L are
// exact (10^16 = 5^16 * 2^16 and 5^16 < 2^64), from 1e32L on they are rounded.
constexpr Working kBinaryPowers[10] = {1e8L,   1e16L,  1e32L,   1e64L,   1e128L,
                                       1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};
// The last table entry, 10^4096, is the step for exponents beyond 4096.
constexpr int kLargestStep = 4096;

}  // namespace

Working powerOfTenScaling(Working x, std::int16_t n) {
  int exponent = n;
  // One step of 10^4096 brings every exponent the callers use into the table's
  // range; the loop only matters beyond 8192, where the result leaves the
  // extended range anyway.
  while (exponent > kLargestStep) {
    x = x * kBinaryPowers[9];
    exponent -= kLargestStep;
  }
  while (exponent < -kLargestStep) {
    x = x / kBinaryPowers[9];
    exponent += kLargestStep;
  }
  if (exponent == 0) return x;

  const int magnitude = std::abs(exponent);
  Working p = kSmallPowers[magnitude % 8];
  int bits = magnitude / 8;
  for (int i = 0; bits != 0; ++i, bits >>= 1) {
    if (bits & 1) p = p * kBinaryPowers[i];
  }
  return exponent > 0 ? x * p : x / p;
}

}  // namespace loadcoil
