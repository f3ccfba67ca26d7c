#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace loadcoil {

// Writes all of `bytes` to the file descriptor, across partial writes and
// interruptions, waiting while a non-blocking descriptor is full. False when
// the descriptor fails (a full disk, a vanished terminal), with errno saying
// why.
bool writeAll(int fd, std::string_view bytes);

// Reads at most `size` bytes, retrying interrupted reads and waiting while a
// non-blocking descriptor has nothing yet. The byte count, 0 at end of input,
// or -1 with errno set when the read fails.
ssize_t readWaiting(int fd, void* buffer, std::size_t size);

}  // namespace loadcoil
