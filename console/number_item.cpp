// Placeholder until implemented.
#include "console/number_item.h"

namespace loadcoil {
void printNumberItem7(Console&, Working) {}
void printNumberItem15(Console&, Working) {}
}  // namespace loadcoil
