#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/session/platform.h"
#include "console/session/run.h"

namespace loadcoil::bench {

// Keys from a fixed script, cells shown nowhere: what an in-process run costs
// without any terminal. The run ends when the script is used up.
class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(std::string_view keys) : keys_(keys) {}

  void update(const Screen&, const CursorView&) override {}
  std::optional<KeyEvent> pollKey() override { return readKey(); }
  KeyEvent readKey() override {
    if (next_ == keys_.size()) throw RunEnded{};
    return KeyEvent{static_cast<std::uint8_t>(keys_[next_++]), 0};
  }
  void finish(const Screen&, const CursorView&) override {}

 private:
  std::string_view keys_;
  std::size_t next_ = 0;
};

}  // namespace loadcoil::bench
