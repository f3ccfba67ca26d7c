#pragma once

#include <deque>

#include "console/session/platform.h"
#include "platform/key_decoder.h"

namespace loadcoil {

// The console without a terminal: the keys are the bytes of the input (UTF-8,
// with Enter as "\n", "\r\n" or "\r" and the escape sequences of a terminal),
// nothing is shown while the run goes on, and at the end the final screen is
// written to the output as UTF-8 text. End of input ends the run. A
// non-blocking input is waited for. A read error ends the run as the end of
// input does, and finish() then throws std::system_error for it, as it does
// when the final screen cannot be written.
class TranscriptPlatform : public Platform {
 public:
  TranscriptPlatform(int inputFd, int outputFd) : inputFd_(inputFd), outputFd_(outputFd) {}

  void update(const Screen&, const CursorView&) override {}
  // A pipe has no timing: the poll waits for the next key like a read.
  std::optional<KeyEvent> pollKey() override { return readKey(); }
  KeyEvent readKey() override;
  void finish(const Screen& screen, const CursorView& cursor) override;

 private:
  // Reads and decodes more input; false at its end.
  bool readMore();

  int inputFd_;
  int outputFd_;
  KeyDecoder decoder_{KeySource::kTranscript};
  std::deque<KeyEvent> keys_;
  bool inputEnded_ = false;
  int readError_ = 0;  // errno of a failed read, 0 when none failed
};

}  // namespace loadcoil
