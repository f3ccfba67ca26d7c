/*
 * Checks which locale names namesUtf8 accepts as UTF-8.
 */
#include "platform/locale_choice.h"

#include <gtest/gtest.h>

namespace loadcoil {
namespace {

TEST(LocaleChoiceTest, NamesUtf8ReadsTheCharsetOfALocaleName) {
  // Case, hyphen and underscore do not matter, and an @ modifier is ignored, but the charset must
  // match as a whole: "UTF-8x" fails.
  const struct {
    const char* name;
    bool utf8;
  } cases[] = {
      {"de_DE.UTF-8", true},
      {"de_DE.utf8", true},
      {"C.UTF-8", true},
      {"en_US.UTF-8@euro", true},
      {"UTF-8", true},
      {"sr_RS.Utf_8@latin", true},
      {"de_DE.ISO-8859-1", false},
      {"de_DE@euro", false},
      {"de_DE", false},
      {"C", false},
      {"POSIX", false},
      {"", false},
      {"de_DE.UTF-16", false},
      {"en_US.UTF-8x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(namesUtf8(c.name), c.utf8) << c.name;
}

}  // namespace
}  // namespace loadcoil
