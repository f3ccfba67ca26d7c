// Placeholder until implemented.
#include "console/key_poll.h"

namespace loadcoil {
std::string keyPoll(Console&) { return {}; }
bool stringEqual(std::string_view a, std::string_view b) { return a == b; }
}  // namespace loadcoil
