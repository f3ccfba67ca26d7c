#pragma once

#include <cstdio>
#include <cstdlib>

namespace loadcoil::fuzz {

// A property that does not hold is a crash: libFuzzer keeps the input, and a
// replay of the kept inputs fails.
inline void check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %s\n", property);
  std::abort();
}

}  // namespace loadcoil::fuzz
