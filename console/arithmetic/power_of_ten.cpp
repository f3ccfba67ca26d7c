#include "console/arithmetic/power_of_ten.h"

#include <cstdlib>

namespace loadcoil {
namespace {

// 10^(|n| mod 8), all exact.
constexpr Working kSmallPowers[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// C(i): the extended value nearest to 10^(8 * 2^i), for the set bits i of
// |n| div 8. 10^8 and 10^16 are exact (10^16 = 5^16 * 2^16, 5^16 < 2^64); from
// 10^32 on, 10^n has more than 64 significant bits and the entry is the exact
// power rounded to nearest, up (+) or down (-) as marked.
constexpr Working kBinaryPowers[10] = {
    100000000,
    10000000000000000.0,
    0x9.dc5ada82b70b59ep103_w,    // 10^32 (+)
    0xc.2781f49ffcfa6d5p209_w,    // 10^64 (-)
    0x9.3ba47c980e98cep422_w,     // 10^128 (+)
    0xa.a7eebfb9df9de8ep847_w,    // 10^256 (+)
    0xe.319a0aea60e91c7p1697_w,   // 10^512 (+)
    0xc.976758681750c17p3398_w,   // 10^1024 (-)
    0x9.e8b3b5dc53d5de5p6800_w,   // 10^2048 (+)
    0xc.46052028a20979bp13603_w,  // 10^4096 (+)
};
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
