// Placeholder until implemented.
#include "console/functions.h"

namespace loadcoil {
// Each function hands its operand x back unchanged, so a failure it carries travels on with it.
Real floor(Real x) { return x; }
Real ln(Real x) { return x; }
Real tan(Real x) { return x; }
Real sqrt(Console&, Real x, std::uint16_t) { return x; }
Real power(Console&, Real x, Real, std::uint16_t) { return x; }
}  // namespace loadcoil
