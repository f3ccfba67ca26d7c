// Placeholder until implemented.
#include "console/line_editor.h"

namespace loadcoil {
std::string editLine(Console&) { return {}; }
}  // namespace loadcoil
