// A whole dialogue on the virtual platform, with the input's bytes as keys,
// runs to its end without a crash or undefined behaviour, keeps the output
// position and the cursor on the screen, leaves line 25 blank, and ends
// normally or by the error stop, whose message then stands on the last line. The run
// ends when the keys run out, or after a bounded number of screen updates,
// since a sketch can take billions of them.
#include <cstdint>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "console/session/console.h"
#include "console/session/run.h"
#include "fuzz_check.h"
#include "support/virtual_platform.h"

namespace {

using loadcoil::CursorView;
using loadcoil::KeyEvent;
using loadcoil::RunEnded;
using loadcoil::Screen;
using loadcoil::fuzz::check;

constexpr int kMostUpdates = 5000;

// Checks the cursor at every update; only the final screen is kept.
class BoundedPlatform : public loadcoil::testing::VirtualPlatform {
 public:
  void update(const Screen& screen, const CursorView& cursor) override {
    check(cursor.line >= 1 && cursor.line <= Screen::kHeight - 1, "the cursor stays in the window");
    check(cursor.column >= 1 && cursor.column <= screen.width(), "the cursor stays on its line");
    if (ending_) {
      VirtualPlatform::update(screen, cursor);
    } else if (++updates_ >= kMostUpdates) {
      throw RunEnded{};
    }
  }
  void finish(const Screen& screen, const CursorView& cursor) override {
    ending_ = true;
    VirtualPlatform::finish(screen, cursor);
  }

 private:
  int updates_ = 0;
  bool ending_ = false;
};

}  // namespace

// Each byte is a key with that character; byte 0 followed by a scan code is a
// key without a character, and 0 0 a poll that finds no key waiting.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BoundedPlatform platform;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      platform.key(KeyEvent{data[i], 0});
    } else if (++i < size) {
      if (data[i] == 0) {
        platform.idle();
      } else {
        platform.key(KeyEvent{0, data[i]});
      }
    }
  }
  loadcoil::Console console(platform);
  const int status = loadcoil::runSession(console, [](loadcoil::Console& c) {
    loadcoil::CalcValues values;
    loadcoil::runCalculator(c, values);
  });
  check(platform.finished(), "every run finishes the platform");
  const std::vector<std::string> rows = platform.rows();
  check(rows[Screen::kHeight - 1].empty(), "line 25 stays blank");
  check(status == loadcoil::kExitNormal || status == loadcoil::kExitErrorStop,
        "a run ends normally or by the error stop");
  if (status == loadcoil::kExitErrorStop) {
    std::string last;
    for (const std::string& row : rows) {
      if (!row.empty()) last = row;
    }
    check(last.rfind("Error ", 0) == 0 && last.find(" at pgm-ctr: ") != std::string::npos,
          "an error stop leaves its message on the last line");
  }
  return 0;
}
