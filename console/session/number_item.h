#pragma once

#include "console/arithmetic/working_format.h"
#include "console/session/console.h"

namespace loadcoil {

// Number text of v with 7 (15) digits, printed as a print string item; an
// infinity or NaN prints nothing and stops the run with error 6.
void printNumberItem7(Console& console, Working v);
void printNumberItem15(Console& console, Working v);

}  // namespace loadcoil
