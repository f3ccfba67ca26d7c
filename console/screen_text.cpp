// Placeholder until implemented.
#include "console/screen_text.h"

namespace loadcoil {
std::vector<std::string> screenRows(const Screen&) { return {}; }
std::string screenText(const Screen&) { return {}; }
}  // namespace loadcoil
