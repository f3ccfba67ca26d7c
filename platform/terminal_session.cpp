#define NCURSES_NOMACROS
#include "platform/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/session_signals.h"

namespace loadcoil {
namespace {

bool hasCapability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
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

}  // namespace

TerminalSession::TerminalSession(const termios& modesBefore, bool unicode)
    : modesBefore_(modesBefore), unicode_(unicode) {}

std::unique_ptr<TerminalSession> TerminalSession::open(std::string& error) {
  termios modesBefore{};
  if (tcgetattr(STDIN_FILENO, &modesBefore) != 0) {
    error = std::string("cannot read the terminal modes: ") + std::strerror(errno);
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = "TERM is not set, so the terminal cannot be used";
    return nullptr;
  }
  session_signals::install();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr || !hasCapability("cup")) {
    if (screen != nullptr) {
      endwin();
      delscreen(screen);
    }
    tcsetattr(STDIN_FILENO, TCSADRAIN, &modesBefore);
    session_signals::uninstall();
    error = std::string("no usable terminal description for TERM=") + term;
    return nullptr;
  }
  setModes();
  session_signals::armCrashRestore(STDOUT_FILENO, modesBefore, resetBytes());
  const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  return std::unique_ptr<TerminalSession>(new TerminalSession(modesBefore, unicode));
}

TerminalSession::~TerminalSession() {
  restore();
  session_signals::uninstall();
}

void TerminalSession::restore() {
  if (!inCursesMode_) return;
  inCursesMode_ = false;
  curs_set(1);
  endwin();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modesBefore_);
  session_signals::disarmCrashRestore();
}

void TerminalSession::suspend() {
  restore();
  std::fflush(stdout);
  session_signals::stopProcess();
  takeBack();
}

void TerminalSession::takeBack() {
  if (!inCursesMode_) {
    inCursesMode_ = true;
    session_signals::armCrashRestore(STDOUT_FILENO, modesBefore_, resetBytes());
  }
  reset_prog_mode();
  setModes();
}

void TerminalSession::followSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
}

}  // namespace loadcoil
