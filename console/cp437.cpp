// Placeholder until implemented.
#include "console/cp437.h"

namespace loadcoil {
std::string_view cp437ToUtf8(std::uint8_t) { return " "; }
std::optional<std::uint8_t> unicodeToCp437(char32_t) { return std::nullopt; }
}  // namespace loadcoil
