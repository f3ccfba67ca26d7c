// Placeholder until implemented.
#include "platform/platform_factory.h"

namespace loadcoil {
std::unique_ptr<Platform> openPlatform() { return nullptr; }
}  // namespace loadcoil
