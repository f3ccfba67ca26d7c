#include "platform/transcript_platform.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "console/session/run.h"
#include "platform/fd_io.h"
#include "platform/final_screen.h"

namespace loadcoil {

KeyEvent TranscriptPlatform::readKey() {
  while (keys_.empty()) {
    if (inputEnded_ || !readMore()) throw RunEnded{};
  }
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

void TranscriptPlatform::finish(const Screen& screen, const CursorView&) {
  writeFinalScreen(outputFd_, screen, true);
  if (readError_ != 0) {
    throw std::system_error(readError_, std::generic_category(),
                            "cannot read the keys from standard input");
  }
}

bool TranscriptPlatform::readMore() {
  unsigned char bytes[4096];  // a memory page; a scripted dialogue mostly fits in one read
  const ssize_t count = readWaiting(inputFd_, bytes, sizeof bytes);
  std::vector<KeyEvent> keys;
  if (count <= 0) {
    // A read error ends the input as its end does; finish() then reports it.
    if (count < 0) readError_ = errno;
    // What is left of an escape sequence or a character at the end counts as typed.
    decoder_.timeout(keys);
    inputEnded_ = true;
  }
  for (ssize_t i = 0; i < count; ++i) decoder_.feed(bytes[i], keys);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  return !keys.empty() || !inputEnded_;
}

}  // namespace loadcoil
