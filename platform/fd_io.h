#pragma once

#include <string_view>

namespace loadcoil {

// Writes all of `bytes` to the file descriptor, across partial writes and
// interruptions. False when the descriptor fails (a vanished terminal).
bool writeAll(int fd, std::string_view bytes);

}  // namespace loadcoil
