#include "console/keyboard/key_poll.h"

#include <gtest/gtest.h>

#include "console/screen/output.h"
#include "console/session/console.h"
#include "support/virtual_platform.h"

namespace loadcoil {
namespace {

using namespace std::string_literals;

TEST(KeyPollTest, KeyStringsForNoKeyACharacterAndAKeyWithout) {
  testing::VirtualPlatform platform;
  Console console(platform);
  clearScreen(console);
  platform.idle().type("A").key(key::function(1)).type("\x84");
  EXPECT_EQ(keyPoll(console.platform), "");
  EXPECT_EQ(keyPoll(console.platform), "A");
  EXPECT_EQ(keyPoll(console.platform), "\0\x3b"s);
  EXPECT_EQ(keyPoll(console.platform), "\x84");
  // Nothing echoed, the cursor still hidden.
  EXPECT_EQ(platform.text(), testing::joinRows({}));
  EXPECT_FALSE(platform.cursor().visible);
}

TEST(KeyPollTest, StringEqualityComparesLengthAndEveryCode) {
  const struct {
    std::string a, b;
    bool equal;
  } cases[] = {
      {"", "", true},         {"a", "a", true},    {"A", "a", false},  {"a", "", false},
      {"", "a", false},       {"ab", "a", false},  {"a ", "a", false}, {"\0;"s, "\0"s, false},
      {"\0;"s, "\0;"s, true}, {"\0"s, ""s, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stringEqual(c.a, c.b), c.equal) << '"' << c.a << "\" vs \"" << c.b << '"';
  }
}

}  // namespace
}  // namespace loadcoil
