/*
 * Plays a scripted keyboard and keeps a copy of the last screen and cursor shown. Keys are taken
 * from the front of one queue, in which an empty entry stands for a poll without a key; an
 * exhausted queue throws RunEnded.
 */
#include "support/virtual_platform.h"

#include "console/session/run.h"
#include "support/expected_screen.h"

namespace loadcoil::testing {

VirtualPlatform::VirtualPlatform(int columns, CursorView start)
    : columns_(columns), start_(start), screen_(columns) {}

VirtualPlatform& VirtualPlatform::type(std::string_view text) {
  // The cast keeps bytes above 0x7f positive where char is signed: 0x84 becomes 132, not -124.
  for (char c : text) script_.push_back(key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

VirtualPlatform& VirtualPlatform::key(KeyEvent event) {
  script_.push_back(event);
  return *this;
}

VirtualPlatform& VirtualPlatform::idle() {
  script_.push_back(std::nullopt);
  return *this;
}

void VirtualPlatform::update(const Screen& screen, const CursorView& cursor) {
  screen_ = screen;
  cursor_ = cursor;
  ++updateCount_;
}

std::optional<KeyEvent> VirtualPlatform::pollKey() {
  if (script_.empty()) throw RunEnded{};
  // Recorded for idle polls too, but not for the one that ends the run.
  cursorsAtKeyPolls_.push_back(cursor_);
  const std::optional<KeyEvent> next = script_.front();
  script_.pop_front();
  return next;
}

KeyEvent VirtualPlatform::readKey() {
  while (!script_.empty() && !script_.front()) script_.pop_front();
  // Checked after the skipping, so a script with only idle entries left also ends the run.
  if (script_.empty()) throw RunEnded{};
  cursorsAtKeyReads_.push_back(cursor_);
  const KeyEvent next = *script_.front();
  script_.pop_front();
  return next;
}

void VirtualPlatform::finish(const Screen& screen, const CursorView& cursor) {
  update(screen, cursor);
  finished_ = true;
}

std::vector<std::string> VirtualPlatform::rows() const {
  return screenRows(screen_);
}

std::string VirtualPlatform::text() const {
  return testing::screen(rows());
}

}  // namespace loadcoil::testing
