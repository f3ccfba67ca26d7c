#pragma once

#include <termios.h>

#include <string>

namespace loadcoil {

// The signals that reach a terminal session from outside: SIGINT, SIGTERM,
// SIGHUP and SIGQUIT ask it to end, SIGTSTP to stop, SIGCONT says it went on,
// SIGWINCH that the terminal changed its size. Their handlers only note that
// they came, at any moment, and interrupted calls resume; the session looks
// at the notes after every screen update and before it waits for input.
// A signal to end also starts a grace of half a second: should the run not
// have ended by then (a write held by a terminal that takes no output), the
// terminal's modes are put back and the process ends by that signal.
namespace session_signals {

// Installs the handlers; a signal ignored at start stays ignored.
void install();
// Default handlers and the signal mask as before install().
void uninstall();

// Holds the signals back for its lifetime, so that none comes between a
// look at the notes and the wait that follows it; waitForInput() lets them in.
class Held {
 public:
  Held();
  ~Held();
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};

enum class Wait { kReadable, kTimedOut, kSignalled };
// Waits until `fd` has input, a signal came, or `timeoutMs` passed (-1: no
// limit). Call it while the signals are held.
Wait waitForInput(int fd, int timeoutMs);

// Whether any signal came that has not been taken yet; cheap enough for every update.
bool anyNoted();
// Each returns whether (or which) the signal came since it was last asked.
int takeEndRequest();  // the signal number, 0 for none
bool takeStopRequest();
bool takeContinued();
bool takeResized();

// Stops the process as SIGTSTP's default action does; returns once continued.
void stopProcess();
// Ends the process as the signal's default action would have.
void endBy(int signal);

// For a crash: what puts the terminal back, with async-signal-safe calls only.
// The handlers of SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT restore `modes`
// on `fd`, write `resetBytes` where the terminal takes output, and die of the
// signal; the end after the grace does the same.
void armCrashRestore(int fd, const termios& modes, const std::string& resetBytes);
void disarmCrashRestore();

}  // namespace session_signals
}  // namespace loadcoil
