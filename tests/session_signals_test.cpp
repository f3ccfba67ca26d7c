#include "platform/session_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace loadcoil {
namespace {

namespace ss = session_signals;

// The handlers for one test, and a pipe that never has input to wait on.
class SessionSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(pipe_), 0);
    ss::install();
  }
  void TearDown() override {
    ss::takeEndRequest();
    ss::uninstall();
    close(pipe_[0]);
    close(pipe_[1]);
  }
  int quietInput() const { return pipe_[0]; }

 private:
  int pipe_[2] = {-1, -1};
};

TEST_F(SessionSignalsTest, NotesASignalTheMomentItComes) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    raise(signal);
    EXPECT_TRUE(ss::anyNoted()) << signal;
    EXPECT_EQ(ss::takeEndRequest(), signal);
    EXPECT_FALSE(ss::anyNoted());
  }
  raise(SIGWINCH);
  EXPECT_TRUE(ss::anyNoted());
  EXPECT_TRUE(ss::takeResized());
  EXPECT_FALSE(ss::anyNoted());
}

TEST_F(SessionSignalsTest, HeldSignalComesInWhileWaiting) {
  {
    const ss::Held held;
    raise(SIGTERM);
    EXPECT_FALSE(ss::anyNoted());
    EXPECT_EQ(ss::waitForInput(quietInput(), 5000), ss::Wait::kSignalled);
    EXPECT_EQ(ss::takeEndRequest(), SIGTERM);
  }
  // Once let go, nothing is held back any more.
  raise(SIGINT);
  EXPECT_EQ(ss::takeEndRequest(), SIGINT);
}

TEST_F(SessionSignalsTest, WaitEndsByInputOrTime) {
  const ss::Held held;
  EXPECT_EQ(ss::waitForInput(quietInput(), 10), ss::Wait::kTimedOut);
  int other[2];
  ASSERT_EQ(pipe(other), 0);
  ASSERT_EQ(write(other[1], "x", 1), 1);
  EXPECT_EQ(ss::waitForInput(other[0], 5000), ss::Wait::kReadable);
  close(other[0]);
  close(other[1]);
}

// A run that cannot act on the note, here held in a read that never returns
// as a write to a frozen terminal would be, still ends by the signal.
TEST(SessionSignalsDeathTest, SignalToEndEndsAStuckProcessByItself) {
  EXPECT_EXIT(
      {
        ss::install();
        int never[2];
        if (pipe(never) != 0) _exit(1);
        raise(SIGTERM);
        char byte;
        while (read(never[0], &byte, 1) != 0) {
        }
        _exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

TEST(SessionSignalsIgnoredTest, SignalIgnoredAtStartStaysIgnored) {
  struct sigaction before {};
  sigaction(SIGHUP, nullptr, &before);
  signal(SIGHUP, SIG_IGN);
  ss::install();
  raise(SIGHUP);
  EXPECT_EQ(ss::takeEndRequest(), 0);
  ss::uninstall();
  struct sigaction after {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  sigaction(SIGHUP, &before, nullptr);
}

TEST(SessionSignalsMaskTest, SignalsBlockedByTheParentGetThroughAndTheMaskComesBack) {
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigset_t before;
  sigprocmask(SIG_BLOCK, &term, &before);
  ss::install();
  raise(SIGTERM);
  EXPECT_EQ(ss::takeEndRequest(), SIGTERM);
  ss::uninstall();
  sigset_t now;
  sigprocmask(SIG_SETMASK, nullptr, &now);
  EXPECT_TRUE(sigismember(&now, SIGTERM));
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
}  // namespace loadcoil
