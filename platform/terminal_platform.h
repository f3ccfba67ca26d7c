#pragma once

#include <chrono>
#include <deque>
#include <memory>

#include "console/session/platform.h"
#include "platform/key_decoder.h"
#include "platform/terminal_session.h"
#include "platform/terminal_view.h"

namespace loadcoil {

// The console on a real terminal. Output is recorded by update() and sent to
// the terminal when the program waits for a key, at the end, and during long
// output at most every 30 ms. Waiting for a key costs no processor time.
// Signals are acted on at every update and while waiting: a signal to end, a
// vanished terminal (hang-up, a failed write) or end of input ends the run,
// however long the output; at the end the terminal is given back and the
// last dialogue written below the prompt.
class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(std::unique_ptr<TerminalSession> session);

  void update(const Screen& screen, const CursorView& cursor) override;
  std::optional<KeyEvent> pollKey() override;
  KeyEvent readKey() override;
  // Gives the terminal back, writes the dialogue out to standard output, and
  // when a signal ended the run, ends the process by that signal's default
  // action. Throws std::system_error when the dialogue could not be written.
  void finish(const Screen& screen, const CursorView& cursor) override;

 private:
  using Clock = std::chrono::steady_clock;

  // Whether a key is waiting, after waiting for one at most `timeoutMs` (-1: as long as it takes).
  bool waitForKey(int timeoutMs);
  void handleSignals();
  void readInput();
  void flush();
  KeyEvent takeKey();

  std::unique_ptr<TerminalSession> session_;
  TerminalView view_;
  KeyDecoder decoder_;
  std::deque<KeyEvent> keys_;
  const Screen* latest_ = nullptr;  // the console's cells, alive for the run
  CursorView cursor_;
  bool dirty_ = false;
  Clock::time_point lastFlush_{};
  int endSignal_ = 0;
};

}  // namespace loadcoil
