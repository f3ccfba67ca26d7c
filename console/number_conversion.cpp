// Placeholder until implemented.
#include "console/number_conversion.h"

namespace loadcoil {
Working convertNumber(std::string_view) { return 0; }
}  // namespace loadcoil
