#include <gtest/gtest.h>

#include "console/session/run.h"
#include "support/virtual_platform.h"

namespace loadcoil::testing {
namespace {

// A platform that ends the run at its first screen update, as the terminal
// does when a signal came while it was being set up.
class EndingAtFirstUpdate : public VirtualPlatform {
 public:
  void update(const Screen& screen, const CursorView& cursor) override {
    VirtualPlatform::update(screen, cursor);
    if (!ended_) {
      ended_ = true;
      throw RunEnded{};
    }
  }

 private:
  bool ended_ = false;
};

TEST(RunSessionTest, AnEndWhileTakingOverTheScreenFinishesThePlatformWithoutADialogue) {
  EndingAtFirstUpdate platform;
  bool dialogueRan = false;
  const int status = runSession(platform, [&](Console&) { dialogueRan = true; });
  EXPECT_EQ(status, kExitNormal);
  EXPECT_FALSE(dialogueRan);
  EXPECT_TRUE(platform.finished());
}

TEST(RunSessionTest, ATakenOverConsoleRunsTheDialogueAndReportsItsEnd) {
  VirtualPlatform platform;
  bool dialogueRan = false;
  const int status = runSession(platform, [&](Console&) {
    dialogueRan = true;
    throw RunEnded{true};
  });
  EXPECT_EQ(status, kExitErrorStop);
  EXPECT_TRUE(dialogueRan);
  EXPECT_TRUE(platform.finished());
}

}  // namespace
}  // namespace loadcoil::testing
