// Placeholder until implemented.
#include "console/number_input.h"

namespace loadcoil {
Working promptedNumberInput(Console&, std::string_view) { return 0; }
}  // namespace loadcoil
