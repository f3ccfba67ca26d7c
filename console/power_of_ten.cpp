// Placeholder until implemented.
#include "console/power_of_ten.h"

namespace loadcoil {
Working powerOfTenScaling(Working x, std::int16_t) { return x; }
}  // namespace loadcoil
