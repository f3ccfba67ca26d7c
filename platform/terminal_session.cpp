/*
 * Takes a terminal into curses mode for a session and gives it back. open() saves the terminal's
 * modes, installs the signal handlers, starts ncurses and arms the crash restore; restore() leaves
 * curses mode, and the destructor undoes the rest. inCursesMode_ ties them together: restore()
 * acts only while it is set, and takeBack() arms the crash restore again only when it was cleared.
 * suspend() puts the two around a stop of the process.
 */
#define NCURSES_NOMACROS
#include "platform/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/session_signals.h"

namespace loadcoil {
namespace {

bool hasCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr marks a name that is no string capability with (char*)-1.
  return value != nullptr &&
         value != reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr)
}

// What undoes curses mode on this terminal, for the crash path that cannot call ncurses.
std::string resetBytes() {
  std::string bytes;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    if (hasCapability(name)) bytes += tigetstr(name);
  }
  return bytes;
}

void setModes() {
  raw();  // Ctrl-C, Ctrl-Z, Ctrl-\ and Ctrl-S arrive as characters
  noecho();
  nonl();  // Enter arrives as 13
  meta(stdscr, TRUE);
  typeahead(-1);  // the keys are read by the platform, not by ncurses
  curs_set(0);
}

std::string withReason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// A terminal that cannot be used: the message says how to do without one.
std::string unusable(const std::string& why) {
  return why + "; pipe the keys in to run without a terminal, as in: " +
         "printf '10\\n2\\n3.6\\n50\\n10\\n5\\nn' | loadcoil";
}

}  // namespace

TerminalSession::TerminalSession(int inputFd, int outputFd, File ownFile, ::screen* screen,
                                 const termios& modesBefore, bool unicode)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      ownFile_(std::move(ownFile)),
      screen_(screen),
      modesBefore_(modesBefore),
      unicode_(unicode) {}

std::unique_ptr<TerminalSession> TerminalSession::open(TerminalDevice device, std::string& error) {
  int inputFd = STDIN_FILENO;
  int outputFd = STDOUT_FILENO;
  std::FILE* input = stdin;
  std::FILE* output = stdout;
  File ownFile(nullptr, std::fclose);
  if (device == TerminalDevice::kControllingTerminal) {
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      error = unusable(withReason("cannot open the terminal /dev/tty"));
      return nullptr;
    }
    ownFile.reset(fdopen(fd, "r+"));
    if (!ownFile) {
      // The message is built before close(), which may change errno; ownFile does not hold fd
      // here, so it is closed by hand.
      error = unusable(withReason("cannot use the terminal /dev/tty"));
      ::close(fd);
      return nullptr;
    }
    inputFd = outputFd = fd;
    input = output = ownFile.get();
  }

  // Read before newterm() and setModes() change them: restore() and the crash handlers put these
  // back.
  termios modesBefore{};
  if (tcgetattr(inputFd, &modesBefore) != 0) {
    error = unusable(withReason("cannot read the terminal modes"));
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = unusable("TERM is not set, so the terminal cannot be used");
    return nullptr;
  }
  // Before newterm(), because ncurses sets its own handlers only for signals that still have the
  // default action.
  session_signals::install();
  // Cleared so that an ENOMEM left by an earlier call is not taken for newterm()'s, and saved
  // right after because the cleanup may change it.
  errno = 0;
  SCREEN* screen = newterm(nullptr, output, input);
  const int newtermError = errno;
  if (screen == nullptr || !hasCapability("cup")) {
    if (screen != nullptr) {
      endwin();
      delscreen(screen);
    }
    tcsetattr(inputFd, TCSADRAIN, &modesBefore);
    session_signals::uninstall();
    if (screen == nullptr && newtermError == ENOMEM) {
      error = "out of memory while starting the terminal";
    } else {
      error = unusable(std::string("no usable terminal description for TERM=") + term);
    }
    return nullptr;
  }
  setModes();
  session_signals::armCrashRestore(outputFd, modesBefore, resetBytes());
  const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  return std::unique_ptr<TerminalSession>(
      new TerminalSession(inputFd, outputFd, std::move(ownFile), screen, modesBefore, unicode));
}

// restore() calls endwin(), which needs the screen, so the screen is deleted after it; ownFile_,
// which the screen may write to, is a member and closes only after this body.
TerminalSession::~TerminalSession() {
  restore();
  delscreen(screen_);
  session_signals::uninstall();
}

// A second call does nothing, so the destructor may follow an explicit restore().
void TerminalSession::restore() {
  if (!inCursesMode_) return;
  inCursesMode_ = false;
  curs_set(1);
  endwin();
  tcsetattr(inputFd_, TCSADRAIN, &modesBefore_);
  session_signals::disarmCrashRestore();
}

void TerminalSession::suspend() {
  restore();
  std::fflush(stdout);
  session_signals::stopProcess();
  takeBack();
}

// After a stop that did not go through suspend(), such as SIGSTOP, the flag is still set though
// the modes may have changed meanwhile, so they are set again in either case.
void TerminalSession::takeBack() {
  if (!inCursesMode_) {
    inCursesMode_ = true;
    session_signals::armCrashRestore(outputFd_, modesBefore_, resetBytes());
  }
  reset_prog_mode();
  setModes();
}

// Not const: it resizes the curses screen this session owns.
void TerminalSession::followSize() {  // NOLINT(readability-make-member-function-const)
  winsize size{};
  // A terminal that does not know its size may report 0 rows or columns; the old size then stays.
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
}

}  // namespace loadcoil
