#pragma once

#include <optional>
#include <string>

#include "console/arithmetic/working_format.h"

namespace loadcoil {

// The characters a number item prints for v with `precision` (7 or 15)
// significant digits: a sign character ("-" or blank), the digits in fixed or
// scientific layout, and one trailing blank. Nothing for an infinity or NaN.
std::optional<std::string> numberText(Working v, int precision);

}  // namespace loadcoil
