// Placeholder until implemented.
#include "console/checked.h"

namespace loadcoil {
// Stores by a plain cast to Field and answers each comparison with equal; no failure is recorded
// here.
void check(Console&, std::uint16_t) {}
void checkedStore(Console&, Field& field, Real value, std::uint16_t) { field = static_cast<Field>(value.value); }
Comparison checkedCompare(Console&, Real, Real, std::uint16_t) { return Comparison::equal; }
}  // namespace loadcoil
