#pragma once

#include <termios.h>

#include <cstdio>
#include <memory>
#include <string>

struct screen;  // ncurses' SCREEN

namespace loadcoil {

// Which terminal a session takes over.
enum class TerminalDevice {
  kStandardStreams,      // standard input and output, both terminals
  kControllingTerminal,  // /dev/tty, while standard output goes elsewhere
};

// The terminal taken over by ncurses, and the way back. open() makes every
// change the session needs (curses mode, raw keys, no echo, hidden cursor,
// signal handlers); restore() undoes the terminal's share, once, however the
// run ends, and the destructor the rest.
class TerminalSession {
 public:
  // The session, or nullptr with one line in `error` when the terminal
  // cannot be used. The locale must be set.
  static std::unique_ptr<TerminalSession> open(TerminalDevice device, std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Whether the locale lets the terminal show Unicode (UTF-8).
  bool unicode() const { return unicode_; }
  // Where the keys are read from.
  int inputFd() const { return inputFd_; }
  // Where the screen is shown.
  int outputFd() const { return outputFd_; }

  // Leaves curses mode and puts back the modes found at start, cursor shown.
  void restore();
  // For SIGTSTP: gives the terminal back, stops, and takes it again when continued.
  void suspend();
  // After a stop the session did not see (SIGSTOP), or a suspend: the modes it needs again.
  // The caller redraws.
  void takeBack();
  // Adopts the terminal's new size after SIGWINCH. The caller redraws.
  void followSize();

 private:
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  TerminalSession(int inputFd, int outputFd, File ownFile, ::screen* screen,
                  const termios& modesBefore, bool unicode);

  int inputFd_;
  int outputFd_;
  File ownFile_;  // /dev/tty when the session opened it
  ::screen* screen_;
  termios modesBefore_;
  bool unicode_;
  bool inCursesMode_ = true;
};

}  // namespace loadcoil
