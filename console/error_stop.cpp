// Placeholder until implemented.
#include "console/error_stop.h"
#include "console/run.h"

namespace loadcoil {
void errorStop(Console&, std::uint16_t, std::uint16_t) { throw RunEnded{}; }
}  // namespace loadcoil
