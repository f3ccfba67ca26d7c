#include "support/virtual_platform.h"

#include "console/screen/screen_text.h"
#include "console/session/run.h"

namespace loadcoil::testing {

VirtualPlatform::VirtualPlatform(int columns, CursorView start)
    : columns_(columns), start_(start), screen_(columns) {}

VirtualPlatform& VirtualPlatform::type(std::string_view text) {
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
  const std::optional<KeyEvent> next = script_.front();
  script_.pop_front();
  return next;
}

KeyEvent VirtualPlatform::readKey() {
  while (!script_.empty() && !script_.front()) script_.pop_front();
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
  std::vector<std::string> rows = screenRows(screen_);
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

std::string VirtualPlatform::text() const {
  return joinRows(rows());
}

std::string joinRows(const std::vector<std::string>& rows) {
  std::string text;
  for (int i = 0; i < Screen::kHeight; ++i) {
    if (i < static_cast<int>(rows.size())) text += rows[i];
    text += '\n';
  }
  return text;
}

}  // namespace loadcoil::testing
