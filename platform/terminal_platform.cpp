#include "platform/terminal_platform.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>
#include <vector>

#include "console/session/run.h"
#include "platform/fd_io.h"
#include "platform/final_screen.h"
#include "platform/session_signals.h"

namespace loadcoil {
namespace {

using std::chrono::milliseconds;

// How long the rest of an escape sequence may take before ESC counts as Esc.
// A terminal sends a key's bytes in one write, so they come within a few ms
// even over a network; 25 ms of delay after Esc is too short to notice.
constexpr int kEscapeDelayMs = 25;
// How long a poll of the menu may wait for a key before it reports none. A
// key ends the wait at once, so this only sets how often the idle menu wakes:
// ten times a second, which costs no measurable processor time.
constexpr int kPollWaitMs = 100;
// Output is sent at most this often while the program writes without waiting:
// about 33 frames a second, smooth to the eye and cheap for the terminal.
constexpr milliseconds kFlushInterval{30};

// Whether the terminal on `fd` has hung up: its other end closed, or the
// descriptor no longer usable.
bool hungUp(int fd) {
  pollfd output{fd, POLLOUT, 0};
  return poll(&output, 1, 0) > 0 && (output.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

TerminalPlatform::TerminalPlatform(std::unique_ptr<TerminalSession> session)
    : session_(std::move(session)),
      view_(session_->unicode()),
      decoder_(KeySource::kTerminal, session_->unicode()) {}

void TerminalPlatform::update(const Screen& screen, const CursorView& cursor) {
  latest_ = &screen;
  cursor_ = cursor;
  dirty_ = true;
  // A signal is acted on here, so even the longest output stops at once.
  if (session_signals::anyNoted()) handleSignals();
  if (Clock::now() - lastFlush_ >= kFlushInterval) flush();
}

std::optional<KeyEvent> TerminalPlatform::pollKey() {
  if (!waitForKey(kPollWaitMs)) return std::nullopt;
  return takeKey();
}

KeyEvent TerminalPlatform::readKey() {
  waitForKey(-1);
  return takeKey();
}

void TerminalPlatform::finish(const Screen& screen, const CursorView&) {
  session_->restore();
  std::exception_ptr unwritten;  // thrown once the session has ended
  try {
    writeFinalScreen(STDOUT_FILENO, screen, session_->unicode());
  } catch (const std::system_error&) {
    unwritten = std::current_exception();
  }
  // A hang-up that came with the vanished terminal ends the process as well.
  if (endSignal_ == 0) endSignal_ = session_signals::takeEndRequest();
  session_.reset();  // the signal handlers go, signals still pending arrive now
  if (endSignal_ != 0) session_signals::endBy(endSignal_);
  if (unwritten) std::rethrow_exception(unwritten);
}

KeyEvent TerminalPlatform::takeKey() {
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

bool TerminalPlatform::waitForKey(int timeoutMs) {
  flush();
  const Clock::time_point deadline = Clock::now() + milliseconds(timeoutMs);
  while (keys_.empty()) {
    int waitMs = timeoutMs;
    if (decoder_.incomplete()) {
      waitMs = kEscapeDelayMs;
    } else if (timeoutMs >= 0) {
      const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      waitMs = static_cast<int>(left);
    }
    session_signals::Wait outcome;
    {
      // No signal may slip in between the look at the notes and the wait.
      const session_signals::Held held;
      handleSignals();
      outcome = session_signals::waitForInput(session_->inputFd(), waitMs);
    }
    switch (outcome) {
      case session_signals::Wait::kReadable:
        readInput();
        break;
      case session_signals::Wait::kTimedOut:
        if (decoder_.incomplete()) {
          std::vector<KeyEvent> keys;
          decoder_.timeout(keys);
          keys_.insert(keys_.end(), keys.begin(), keys.end());
        }
        break;
      case session_signals::Wait::kSignalled:
        break;
    }
  }
  return true;
}

void TerminalPlatform::handleSignals() {
  if (const int signal = session_signals::takeEndRequest()) {
    endSignal_ = signal;
    throw RunEnded{};
  }
  bool redraw = false;
  if (session_signals::takeStopRequest()) {
    session_->suspend();
    redraw = true;
  }
  if (session_signals::takeContinued()) {
    session_->takeBack();
    redraw = true;
  }
  if (session_signals::takeResized()) {
    session_->followSize();
    redraw = true;
  }
  if (redraw && latest_ != nullptr) {
    view_.invalidate();
    view_.show(*latest_, cursor_);
  }
}

void TerminalPlatform::readInput() {
  unsigned char bytes[256];  // many keys' worth; more waits for the next read
  const ssize_t count = ::read(session_->inputFd(), bytes, sizeof bytes);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // End of file or an error such as EIO: the terminal is gone.
  if (count <= 0) throw RunEnded{};
  std::vector<KeyEvent> keys;
  for (ssize_t i = 0; i < count; ++i) decoder_.feed(bytes[i], keys);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

void TerminalPlatform::flush() {
  if (!dirty_) return;
  const bool written = view_.show(*latest_, cursor_);
  dirty_ = false;
  lastFlush_ = Clock::now();
  // A terminal that takes no more output has gone, as when its window was closed.
  if (!written || hungUp(session_->outputFd())) throw RunEnded{};
}

}  // namespace loadcoil
