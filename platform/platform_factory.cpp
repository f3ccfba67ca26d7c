/*
 * Decides at start-up which platform runs the console, and reports on standard error why none can.
 * The order of the steps matters: the descriptors are checked before anything else opens a file,
 * and the locale is set before the terminal session, which takes from it whether to draw Unicode.
 */
#include "platform/platform_factory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/locale_choice.h"
#include "platform/terminal_platform.h"
#include "platform/terminal_session.h"
#include "platform/transcript_platform.h"

namespace loadcoil {
namespace {

void report(const std::string& message) {
  std::fprintf(stderr, "loadcoil: %s\n", message.c_str());
}

bool isOpen(int fd) {
  // Only EBADF means closed; after any other failure the descriptor still counts as open.
  return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// A closed standard input or output fails now rather than after the dialogue;
// a closed standard error gets /dev/null, so that no file opened later takes
// its number and receives the messages.
bool standardDescriptorsUsable() {
  if (!isOpen(STDERR_FILENO)) {
    const int fd = open("/dev/null", O_WRONLY);
    // open() takes the lowest free number, so with standard input closed too it gets 0; closing
    // that again lets the loop below still find it closed.
    if (fd >= 0 && fd != STDERR_FILENO) close(fd);
  }
  for (const auto& [fd, name] :
       {std::pair{STDIN_FILENO, "standard input"}, std::pair{STDOUT_FILENO, "standard output"}}) {
    if (!isOpen(fd)) {
      report(std::string(name) + " is closed: " + std::strerror(EBADF));
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<Platform> openPlatform(const PlatformOptions& options) {
  if (!standardDescriptorsUsable()) return nullptr;
  if (!chooseLocale(options.forceUtf8)) {
    report("cannot draw UTF-8: the locale C.UTF-8 is not installed");
    return nullptr;
  }
  if (!isatty(STDIN_FILENO)) {
    return std::make_unique<TranscriptPlatform>(STDIN_FILENO, STDOUT_FILENO);
  }
  const TerminalDevice device = isatty(STDOUT_FILENO) ? TerminalDevice::kStandardStreams
                                                      : TerminalDevice::kControllingTerminal;
  std::string error;
  std::unique_ptr<TerminalSession> session = TerminalSession::open(device, error);
  if (!session) {
    report(error);
    return nullptr;
  }
  return std::make_unique<TerminalPlatform>(std::move(session));
}

}  // namespace loadcoil
