#pragma once

#include <string_view>

#include "console/arithmetic/working_format.h"

namespace loadcoil {

// The leading number of an input line: decimal with optional point and D/E
// exponent, or a radix constant &H, &B, &O, &Q (signed 16-bit reading). Never
// fails: text that is not a number reads as 0.
Working convertNumber(std::string_view line);

}  // namespace loadcoil
