#include "platform/platform_factory.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "platform/terminal_platform.h"
#include "platform/terminal_session.h"
#include "platform/transcript_platform.h"

namespace loadcoil {

std::unique_ptr<Platform> openPlatform() {
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return std::make_unique<TranscriptPlatform>(STDIN_FILENO, STDOUT_FILENO);
  }
  std::string error;
  std::unique_ptr<TerminalSession> session = TerminalSession::open(error);
  if (!session) {
    std::fprintf(stderr, "loadcoil: %s\n", error.c_str());
    return nullptr;
  }
  return std::make_unique<TerminalPlatform>(std::move(session));
}

}  // namespace loadcoil
