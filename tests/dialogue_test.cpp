/*
 * Plays whole dialogues from typed keys and checks the screen, the cursor and the values left
 * behind. Most tests type a complete first pass, which ends at the menu, and append the menu keys
 * under test. Expected screens are put together from the first pass's rows, the sketch and the
 * menu row, so lines that scrolled off at the top are simply left out of them.
 */
#include "support/dialogue.h"

#include <gtest/gtest.h>

#include "console/keyboard/keys.h"
#include "field_value.h"

namespace loadcoil::testing {
namespace {

// Both row numbers count from 1 and are included: 15 to 23 gives nine rows. The list must have at
// least `last` rows.
std::vector<std::string> rowsOf(const std::vector<std::string>& rows, int first, int last) {
  return {rows.begin() + (first - 1), rows.begin() + last};
}

// Takes the first list by value, so the caller's list stays unchanged.
std::vector<std::string> plus(std::vector<std::string> rows, const std::vector<std::string>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// Ends with the last answer, before any menu key, so a test can append its own.
const std::string kTenMetreWhipKeys = keysOf(kTenMetreWhip);

TEST(DialogueTest, AFirstPassFillsTheScreenWithoutScrolling) {
  for (const FirstPass* pass : {&kTenMetreWhip, &kFiveMetreWhip}) {
    SCOPED_TRACE(std::string(pass->antennaLength) + " m on " + std::string(pass->frequency) +
                 " MHz");
    Dialogue dialogue(keysOf(*pass));
    dialogue.run();

    EXPECT_EQ(dialogue.platform.text(), screen(firstPassRows(*pass)));
    // The first prompt waits with the cursor shown in column 25 of row 10.
    ASSERT_FALSE(dialogue.platform.cursorsAtKeyReads().empty());
    EXPECT_EQ(dialogue.platform.cursorsAtKeyReads().front(),
              (CursorView{10, 25, true, kUnderlineCursor}));
    // The run ends at the menu: the cursor shows again at the output
    // position, the start of row 24.
    EXPECT_EQ(dialogue.platform.cursor(), (CursorView{24, 1, true, kUnderlineCursor}));
    EXPECT_EQ(dialogue.status, 0);
  }
}

TEST(DialogueTest, TheMenuPollsWithTheCursorHidden) {
  Dialogue dialogue(kTenMetreWhipKeys);
  dialogue.platform.idle().idle().type("x");
  dialogue.run();
  // Three polls: two that find no key and the one that gets the x.
  const std::vector<CursorView> polls = dialogue.platform.cursorsAtKeyPolls();
  EXPECT_EQ(polls, std::vector<CursorView>(3, CursorView{24, 1, false, kUnderlineCursor}));
}

TEST(DialogueTest, CoilKeyRepeatsTheInductanceLineDirectlyUnderTheMenu) {
  Dialogue dialogue(kTenMetreWhipKeys + "s10\r5\r");
  dialogue.run();

  const std::vector<std::string> first = firstPassRows(kTenMetreWhip);
  // The same answers give the same rows 15 to 23 again. These nine rows push the first nine off
  // the top, so the screen begins with row 10 of the first pass.
  EXPECT_EQ(dialogue.platform.text(), screen(plus(rowsOf(first, 10, 23), rowsOf(first, 15, 23))));
}

TEST(DialogueTest, PictureKeyDrawsTheSketchOfTheLatestCoil) {
  Dialogue dialogue(kTenMetreWhipKeys + "b");
  dialogue.run();
  // Nothing of the first pass is left, so the picture starts on a cleared screen.
  EXPECT_EQ(dialogue.platform.text(), screen(plus(sketchRows(35, 11, 5), {"", kMenuRow})));
}

TEST(DialogueTest, SecondSketchShowsTheNewCoilWithTheSameAntennaLength) {
  Dialogue dialogue(kTenMetreWhipKeys + "bs8\r4\rb");
  dialogue.run();
  EXPECT_EQ(dialogue.platform.text(), screen(plus(sketchRows(39, 12, 4), {"", kMenuRow})));
}

TEST(DialogueTest, AntennaKeyClearsAndAsksEverythingAgain) {
  Dialogue dialogue(kTenMetreWhipKeys + "a5\r");
  dialogue.run();

  EXPECT_EQ(
      dialogue.platform.text(),
      screen(plus(kBannerRows, {"", "Antennenlänge (m)     ? 5", "Drahtdurchmesser (mm) ?"})));
  // Reads are numbered from 0 and the menu key is polled, not read. The index after the first
  // pass's keys is thus the first read of the new antenna question, back in row 10.
  EXPECT_EQ(dialogue.platform.cursorsAtKeyReads()[kTenMetreWhipKeys.size()],
            (CursorView{10, 25, true, kUnderlineCursor}));
  // Until they are answered again the fields keep the previous pass's values.
  EXPECT_EQ(asFloat(dialogue.values.antennaLength), 5.0f);
  EXPECT_EQ(asFloat(dialogue.values.frequency), 3.6f);
  EXPECT_EQ(asFloat(dialogue.values.turns), 35.0f);
}

TEST(DialogueTest, NoLeavesABlankRowAndSaysGoodbye) {
  Dialogue dialogue(kTenMetreWhipKeys + "nzzz");
  dialogue.run();

  // The blank row and the goodbye make 25 rows, so two scroll off and the first pass shows from
  // row 3.
  EXPECT_EQ(dialogue.platform.text(),
            screen(plus(rowsOf(firstPassRows(kTenMetreWhip), 3, 23), {"", "und tschüß"})));
  EXPECT_EQ(dialogue.platform.cursor(), (CursorView{24, 1, true, kUnderlineCursor}));
  EXPECT_TRUE(dialogue.platform.finished());
  EXPECT_TRUE(dialogue.platform.keysLeft());  // the run ended with the goodbye
  EXPECT_EQ(dialogue.status, 0);
}

TEST(DialogueTest, MenuIgnoresEveryOtherKeySilently) {
  Dialogue dialogue(kTenMetreWhipKeys);
  dialogue.platform.type("ASBN\r\x1b").idle();
  dialogue.platform.key(key::kUp).key(key::function(1)).idle().idle().type("n");
  dialogue.run();

  // The same run without the ignored keys: equal screens show that they left no trace.
  Dialogue plain(kTenMetreWhipKeys + "n");
  plain.run();
  EXPECT_EQ(dialogue.platform.text(), plain.platform.text());
  EXPECT_EQ(dialogue.values.menuKey, "n");
}

TEST(DialogueTest, MenuKeyStringsKeepTheScanCodeOfKeysWithoutACharacter) {
  Dialogue dialogue(kTenMetreWhipKeys);
  dialogue.platform.key(key::function(1));
  dialogue.run();
  // The length is given because the string begins with a NUL, where a plain C string would end.
  // The semicolon is 0x3B, the scan code of F1.
  EXPECT_EQ(dialogue.values.menuKey, std::string("\0;", 2));
}

}  // namespace
}  // namespace loadcoil::testing
