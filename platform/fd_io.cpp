#include "platform/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace loadcoil {
namespace {

// Waits until `fd` is ready for `events`, or reports a state that makes the
// next read or write fail or end, which then tells what happened.
void waitUntilReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

bool wouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && wouldBlock(errno)) {
      waitUntilReady(fd, POLLOUT);
      continue;
    }
    if (written < 0) return false;
    if (written == 0) {
      errno = EIO;  // a descriptor that takes nothing would loop forever
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

ssize_t readWaiting(int fd, void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(fd, buffer, size);
    if (count >= 0) return count;
    if (errno == EINTR) continue;
    if (!wouldBlock(errno)) return -1;
    waitUntilReady(fd, POLLIN);
  }
}

}  // namespace loadcoil
