// Placeholder until implemented.
#include "console/number_text.h"

namespace loadcoil {
std::optional<std::string> numberText(Working, int) { return std::nullopt; }
}  // namespace loadcoil
