#include "console/session/checked.h"

#include <cmath>

#include "console/session/error_stop.h"

namespace loadcoil {

void check(Console& console, std::uint16_t position) {
  if (console.failure.number != failure::kNone) {
    const std::uint16_t stop = console.failure.stopPosition;
    errorStop(console, console.failure.number, stop != 0 ? stop : position);
  }
}

void checkedStore(Console& console, Field& field, Real value, std::uint16_t position) {
  console.failure.record(value.failure, value.stopPosition);
  if (std::isnan(value.value)) console.failure.record(failure::kInvalid);
  // One rounding to 24 bits; subnormal results are kept, and a finite value
  // that rounds beyond the largest single is an overflow.
  const Field rounded = static_cast<Field>(value.value);
  if (std::isinf(rounded) && std::isfinite(value.value)) console.failure.record(failure::kOverflow);
  field = rounded;
  check(console, position);
}

Comparison checkedCompare(Console& console, Real a, Real b, std::uint16_t position) {
  console.failure.record(a.failure, a.stopPosition);
  console.failure.record(b.failure, b.stopPosition);
  if (std::isnan(a.value) || std::isnan(b.value)) console.failure.record(failure::kInvalid);
  check(console, position);
  if (a.value < b.value) return Comparison::below;
  if (a.value > b.value) return Comparison::above;
  return Comparison::equal;
}

}  // namespace loadcoil
