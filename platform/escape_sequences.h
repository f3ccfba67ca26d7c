#pragma once

#include <string_view>

#include "console/keyboard/keys.h"

namespace loadcoil {

// The key that a complete escape sequence from a terminal stands for.
// `introducer` is '[' (ESC [, CSI) or 'O' (ESC O, SS3); `parameters` are the
// bytes between it and `final`, e.g. "1;5" in ESC [ 1 ; 5 D, or "[" in the
// Linux console's ESC [ [ A. A sequence no key is known for gives key::kUnknown.
KeyEvent keyOfSequence(char introducer, std::string_view parameters, char final);

}  // namespace loadcoil
