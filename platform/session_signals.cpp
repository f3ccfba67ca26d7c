#include "platform/session_signals.h"

#include <poll.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace loadcoil::session_signals {
namespace {

constexpr int kSessionSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

volatile sig_atomic_t endRequest = 0;
volatile sig_atomic_t stopRequest = 0;
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t resized = 0;

// How long the run may take to end after a signal asked it to. A terminal
// that takes no output (a frozen window, scroll lock) holds a write, and with
// it the run, for as long as it likes; after this grace the process ends
// without the run, as the signal's default action would have.
constexpr suseconds_t kEndingGraceUs = 500000;
volatile sig_atomic_t endingSignal = 0;  // the first signal that asked to end
struct sigaction alarmBefore;

sigset_t maskBefore;  // as it was before install()
sigset_t waitMask;    // the mask while waiting: the session's signals let in

// Filled before the crash handlers are armed; read by them and by the end
// after the grace.
volatile sig_atomic_t crashArmed = 0;
int crashFd = -1;
termios crashModes;
char crashBytes[256];  // sgr0, cnorm and rmcup: a few dozen bytes on any terminal
std::size_t crashByteCount = 0;

void noteSignal(int signal) {
  switch (signal) {
    case SIGTSTP:
      stopRequest = 1;
      break;
    case SIGCONT:
      continued = 1;
      break;
    case SIGWINCH:
      resized = 1;
      break;
    default:
      endRequest = signal;
      if (endingSignal == 0) {
        endingSignal = signal;
        const itimerval grace{{0, 0}, {0, kEndingGraceUs}};
        setitimer(ITIMER_REAL, &grace, nullptr);
      }
      break;
  }
}

// The terminal's modes back, and the bytes that leave curses mode where the
// terminal takes output; async-signal-safe calls only.
void restoreTerminal() {
  if (!crashArmed) return;
  tcsetattr(crashFd, TCSANOW, &crashModes);
  pollfd output{crashFd, POLLOUT, 0};
  if (poll(&output, 1, 0) == 1 && (output.revents & POLLOUT) != 0) {
    ssize_t ignored = write(crashFd, crashBytes, crashByteCount);
    (void)ignored;
  }
}

void restoreAndDie(int signal) {
  restoreTerminal();
  raise(signal);  // the handler was reset on entry: this is the default action
}

// The grace after a signal to end has run out.
void endWithoutRun(int) {
  restoreTerminal();
  const int signal = endingSignal;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
}

bool isIgnored(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

void setHandler(int signal, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

sigset_t sessionSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kSessionSignals) sigaddset(&set, signal);
  return set;
}

bool take(volatile sig_atomic_t& flag) {
  const bool was = flag != 0;
  flag = 0;
  return was;
}

}  // namespace

void install() {
  for (int signal : kSessionSignals) {
    const bool keepIgnored = signal != SIGCONT && signal != SIGWINCH && isIgnored(signal);
    // SA_RESTART: a write to the terminal or a change of its modes goes on after the note.
    if (!keepIgnored) setHandler(signal, noteSignal, SA_RESTART);
  }
  endingSignal = 0;
  struct sigaction grace {};
  grace.sa_handler = endWithoutRun;
  sigemptyset(&grace.sa_mask);
  sigaction(SIGALRM, &grace, &alarmBefore);
  // The signals get through at any moment, even where the parent had blocked them.
  sigset_t set = sessionSet();
  sigaddset(&set, SIGALRM);
  sigprocmask(SIG_UNBLOCK, &set, &maskBefore);
  waitMask = maskBefore;
  for (int signal : kSessionSignals) sigdelset(&waitMask, signal);
  sigdelset(&waitMask, SIGALRM);
}

void uninstall() {
  for (int signal : kSessionSignals) {
    if (!isIgnored(signal)) setHandler(signal, SIG_DFL);
  }
  const itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &alarmBefore, nullptr);
  endingSignal = 0;
  sigprocmask(SIG_SETMASK, &maskBefore, nullptr);
}

Held::Held() {
  const sigset_t set = sessionSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

Held::~Held() {
  const sigset_t set = sessionSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

Wait waitForInput(int fd, int timeoutMs) {
  pollfd input{fd, POLLIN, 0};
  timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
  const int ready = ppoll(&input, 1, timeoutMs < 0 ? nullptr : &limit, &waitMask);
  if (ready > 0) return Wait::kReadable;
  if (ready == 0) return Wait::kTimedOut;
  return errno == EINTR ? Wait::kSignalled : Wait::kReadable;  // a read then shows the error
}

bool anyNoted() {
  return endRequest != 0 || stopRequest != 0 || continued != 0 || resized != 0;
}

int takeEndRequest() {
  const int signal = endRequest;
  endRequest = 0;
  return signal;
}
bool takeStopRequest() {
  return take(stopRequest);
}
bool takeContinued() {
  return take(continued);
}
bool takeResized() {
  return take(resized);
}

void stopProcess() {
  setHandler(SIGTSTP, SIG_DFL);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigset_t mask;
  sigprocmask(SIG_UNBLOCK, &tstp, &mask);
  raise(SIGTSTP);  // stops here until continued
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  setHandler(SIGTSTP, noteSignal, SA_RESTART);
}

void endBy(int signal) {
  setHandler(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  raise(signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void armCrashRestore(int fd, const termios& modes, const std::string& resetBytes) {
  crashFd = fd;
  crashModes = modes;
  crashByteCount = std::min(resetBytes.size(), sizeof crashBytes);
  std::memcpy(crashBytes, resetBytes.data(), crashByteCount);
  crashArmed = 1;
  for (int signal : kCrashSignals) setHandler(signal, restoreAndDie, SA_RESETHAND | SA_NODEFER);
}

void disarmCrashRestore() {
  for (int signal : kCrashSignals) setHandler(signal, SIG_DFL);
  crashArmed = 0;
}

}  // namespace loadcoil::session_signals
