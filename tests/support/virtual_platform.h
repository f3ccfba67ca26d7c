#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/session/platform.h"
#include "support/printers.h"

namespace loadcoil::testing {

// A platform for in-process tests: keys come from a script, the cells and the
// cursor the console last showed can be read back. When the script runs out,
// a key read ends the run, as end of input does in transcript mode.
class VirtualPlatform : public Platform {
 public:
  explicit VirtualPlatform(int columns = 80, CursorView start = {});

  // Appends keys: each byte of text as a key with that character code ('\r'
  // is Enter, '\b' Backspace, '\x1b' Esc), scan code 0.
  VirtualPlatform& type(std::string_view text);
  VirtualPlatform& key(KeyEvent event);
  // One poll that finds no key waiting (readKey skips it).
  VirtualPlatform& idle();

  int columns() const override { return columns_; }
  CursorView startCursor() const override { return start_; }
  void update(const Screen& screen, const CursorView& cursor) override;
  std::optional<KeyEvent> pollKey() override;
  KeyEvent readKey() override;
  void finish(const Screen& screen, const CursorView& cursor) override;

  const Screen& screen() const { return screen_; }
  const CursorView& cursor() const { return cursor_; }
  bool finished() const { return finished_; }
  bool keysLeft() const { return !script_.empty(); }
  // The cursor as it stood each time a key was read by readKey, or polled.
  const std::vector<CursorView>& cursorsAtKeyReads() const { return cursorsAtKeyReads_; }
  const std::vector<CursorView>& cursorsAtKeyPolls() const { return cursorsAtKeyPolls_; }
  // How often the console has called update() so far.
  int updateCount() const { return updateCount_; }
  // The screen last shown, as the rows and as the text of expected_screen.h.
  std::vector<std::string> rows() const;
  std::string text() const;

 private:
  int columns_;
  CursorView start_;
  std::deque<std::optional<KeyEvent>> script_;
  Screen screen_;
  CursorView cursor_;
  bool finished_ = false;
  std::vector<CursorView> cursorsAtKeyReads_;
  std::vector<CursorView> cursorsAtKeyPolls_;
  int updateCount_ = 0;
};

}  // namespace loadcoil::testing
