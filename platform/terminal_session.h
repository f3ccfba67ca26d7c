#pragma once

#include <termios.h>

#include <memory>
#include <string>

namespace loadcoil {

// The terminal taken over by ncurses, and the way back. open() makes every
// change the session needs (curses mode, raw keys, no echo, hidden cursor,
// signal handlers); restore() undoes the terminal's share, once, however the
// run ends, and the destructor the rest.
class TerminalSession {
 public:
  // The session, or nullptr with one line in `error` when the terminal on
  // standard input and output cannot be used. The locale must be set.
  static std::unique_ptr<TerminalSession> open(std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Whether the locale lets the terminal show Unicode (UTF-8).
  bool unicode() const { return unicode_; }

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
  TerminalSession(const termios& modesBefore, bool unicode);

  termios modesBefore_;
  bool unicode_;
  bool inCursesMode_ = true;
};

}  // namespace loadcoil
