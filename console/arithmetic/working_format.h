#pragma once

#include <limits>

namespace loadcoil {

// Every formula is evaluated in the x87 double-extended format. Keeping the
// type behind one name lets a software implementation replace it on machines
// without x87; until then such a machine must fail here, at build time.
using Working = long double;

static_assert(std::numeric_limits<Working>::is_iec559 &&
                  std::numeric_limits<Working>::digits == 64 &&
                  std::numeric_limits<Working>::max_exponent == 16384 &&
                  std::numeric_limits<Working>::min_exponent == -16381,
              "loadcoil needs long double to be the x87 80-bit extended format "
              "(64-bit significand, 15-bit exponent); port console/working_format.h");

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<float>::digits == 24,
              "loadcoil needs float to be IEEE 754 binary32");

}  // namespace loadcoil
