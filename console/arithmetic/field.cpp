#include "console/arithmetic/field.h"

#include <cmath>

namespace loadcoil {

Working Field::widened() const {
  return std::bit_cast<float>(bits_);
}

FieldRounding roundedToField(Working value) {
  const float rounded = static_cast<float>(value);
  return {std::bit_cast<std::uint32_t>(rounded), std::isinf(rounded) && std::isfinite(value)};
}

std::optional<Field> nextCount(Field counter) {
  const FieldRounding next = roundedToField(counter.widened() + 1);
  if (next.bits == counter.bits_) return std::nullopt;
  Field advanced;
  advanced.bits_ = next.bits;
  return advanced;
}

}  // namespace loadcoil
