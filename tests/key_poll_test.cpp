/*
 * Checks that keyPoll turns the next key into a string without echoing it, and that stringEqual
 * compares such strings in full. Keys are queued on the virtual platform first and polled in the
 * same order.
 */
#include "console/keyboard/key_poll.h"

#include <gtest/gtest.h>

#include "console/keyboard/keys.h"
#include "console/screen/cp437.h"
#include "support/console_test.h"

namespace loadcoil::testing {
namespace {

using namespace std::string_literals;
using KeyPollTest = ConsoleTest;

TEST_F(KeyPollTest, KeyStringsForNoKeyACharacterAndAKeyWithout) {
  // The idle entry comes first, so the first poll finds no key and gives the empty string.
  platform.idle().type("A").key(key::function(1)).type("ä"_cp437);
  EXPECT_EQ(keyPoll(console.platform), "");
  EXPECT_EQ(keyPoll(console.platform), "A");
  EXPECT_EQ(keyPoll(console.platform), "\0\x3b"s);  // F1: code 0 and scan code 59
  EXPECT_EQ(keyPoll(console.platform), "ä"_cp437);
  // Nothing echoed, the cursor still hidden where it was.
  EXPECT_EQ(platform.text(), screen({}));
  EXPECT_EQ(platform.cursor(), (CursorView{1, 1, false, kUnderlineCursor}));
}

TEST(StringEqualityTest, ComparesLengthAndEveryCode) {
  // Strings holding code 0 need the s suffix; a plain literal would end at the zero and make "\0;"
  // look empty.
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
}  // namespace loadcoil::testing
