#pragma once

#include <bit>

#include "console/arithmetic/field.h"
#include "console/session/checked.h"
#include "console/session/console.h"
#include "support/virtual_platform.h"

namespace loadcoil::testing {

// The float a field holds, for expectations.
inline float asFloat(Field field) {
  return std::bit_cast<float>(field.bits());
}

// A field holding v, written the one way fields are written: a checked store.
inline Field fieldOf(float v) {
  VirtualPlatform platform;
  Console console(platform);
  Field field;
  checkedStore(console, field, Real(static_cast<double>(v)), 0);
  return field;
}

}  // namespace loadcoil::testing
