/*
 * Moves failures carried by computed values into the console's failure record and stops the run
 * where such a value is stored or compared. Both operations record everything they find first and
 * then call check once.
 */
#include "console/session/checked.h"

#include "console/session/error_stop.h"

namespace loadcoil {

// Field grants this class alone the right to write a rounded value.
class FieldStore {
 public:
  static void write(Field& field, std::uint32_t bits) { field.bits_ = bits; }
};

void check(Console& console, Position position) {
  if (console.failure.number != failure::kNone) {
    // A stop position of 0 means none was recorded, so the caller's position is used.
    const Position stop = console.failure.stopPosition;
    errorStop(console, console.failure.number, stop != 0 ? stop : position);
  }
}

void checkedStore(Console& console, Field& field, Real value, Position position) {
  console.failure.record(value.failure, value.stopPosition);
  if (isNan(value.value)) console.failure.record(failure::kInvalid);
  const FieldRounding rounded = roundedToField(value.value);
  if (rounded.overflow) console.failure.record(failure::kOverflow);
  // The field is written before the check, so it already holds the rounded bits when the run
  // stops.
  FieldStore::write(field, rounded.bits);
  check(console, position);
}

Comparison checkedCompare(Console& console, Real a, Real b, Position position) {
  console.failure.record(a.failure, a.stopPosition);
  console.failure.record(b.failure, b.stopPosition);
  if (isNan(a.value) || isNan(b.value)) console.failure.record(failure::kInvalid);
  // Must precede the comparisons: a NaN satisfies neither and would come out as equal.
  check(console, position);
  if (a.value < b.value) return Comparison::below;
  if (a.value > b.value) return Comparison::above;
  return Comparison::equal;
}

}  // namespace loadcoil
