/*
 * Checks the scan codes computed for function keys and letters against a fixed table.
 */
#include "console/keyboard/keys.h"

#include <gtest/gtest.h>

namespace loadcoil {
namespace {

TEST(KeysTest, FunctionAndLetterKeysHaveThePcKeyboardScanCodes) {
  // F11 gives 133, so the codes do not run on from F10's 68. Upper and lower case share a code.
  // '@', '[' and '{' border the letter ranges and must give 0.
  const struct {
    const char* what;
    std::uint8_t scanCode, expected;
  } cases[] = {
      {"F1", scan::functionKey(1), 59},    {"F10", scan::functionKey(10), 68},
      {"F11", scan::functionKey(11), 133}, {"F12", scan::functionKey(12), 134},
      {"q", scan::letterKey('q'), 16},     {"p", scan::letterKey('p'), 25},
      {"a", scan::letterKey('a'), 30},     {"l", scan::letterKey('l'), 38},
      {"z", scan::letterKey('z'), 44},     {"m", scan::letterKey('m'), 50},
      {"Q", scan::letterKey('Q'), 16},     {"M", scan::letterKey('M'), 50},
      {"1", scan::letterKey('1'), 0},      {"[", scan::letterKey('['), 0},
      {"@", scan::letterKey('@'), 0},      {"{", scan::letterKey('{'), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.scanCode, c.expected) << c.what;
}

}  // namespace
}  // namespace loadcoil
