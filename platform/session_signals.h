#pragma once

#include <termios.h>

#include <string>

namespace loadcoil {

// The signals that reach a terminal session from outside: SIGINT, SIGTERM,
// SIGHUP and SIGQUIT ask it to end, SIGTSTP to stop, SIGCONT says it went on,
// SIGWINCH that the terminal changed its size. Their handlers only note that
// they came. The signals are blocked except while waitForInput() waits, so
// nothing interrupts the program elsewhere and none slips in unseen.
namespace session_signals {

// Installs the handlers (a signal ignored at start stays ignored) and blocks
// the signals.
void install();
// Default handlers and the signal mask as before install().
void uninstall();

enum class Wait { kReadable, kTimedOut, kSignalled };
// Waits until `fd` has input, a signal came, or `timeoutMs` passed (-1: no limit).
Wait waitForInput(int fd, int timeoutMs);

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
// on `fd`, write `resetBytes` and die of the signal.
void armCrashRestore(int fd, const termios& modes, const std::string& resetBytes);
void disarmCrashRestore();

}  // namespace session_signals
}  // namespace loadcoil
