/*
 * Drives the line editor with queued keys and checks the returned text, the screen and the cursor.
 * Some tests call editLine directly, others go through promptedNumberInput, which prints the
 * prompt with a question mark and converts the edited line. The platform records the cursor at
 * each key read, so a recorded entry shows the effect of the keys before it. Every edit needs an
 * Enter in the queue, or the run ends.
 */
#include "console/keyboard/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keyboard/key_poll.h"
#include "console/keyboard/keys.h"
#include "console/keyboard/number_input.h"
#include "console/screen/cp437.h"
#include "console/screen/output.h"
#include "console/session/run.h"
#include "support/console_test.h"

namespace loadcoil::testing {
namespace {

constexpr std::string_view kLengthPrompt = "Antennenlänge (m)     "_cp437;

class LineEditorTest : public ConsoleTest {
 protected:
  // The cursor as the platform showed it when the last key was read.
  CursorView cursorAtLastKey() const { return platform.cursorsAtKeyReads().back(); }
};

TEST_F(LineEditorTest, PromptQuestionMarkEchoAndLineEnd) {
  platform.type("10\r");
  EXPECT_EQ(promptedNumberInput(console, console.platform, kLengthPrompt), 10);
  // The prompt has 22 characters and "? " adds two, so editing starts in column 25.
  EXPECT_EQ(platform.cursorsAtKeyReads().front(), (CursorView{1, 25, true, kUnderlineCursor}));
  EXPECT_EQ(platform.text(), screenWith({{1, "Antennenlänge (m)     ? 10"}}));
  EXPECT_EQ(position(), (Position{2, 1}));
  EXPECT_FALSE(platform.cursor().visible);
}

TEST_F(LineEditorTest, EnterOnAnEmptyLineGivesZero) {
  platform.type("\r");
  EXPECT_EQ(promptedNumberInput(console, console.platform, kLengthPrompt), 0);
  EXPECT_EQ(platform.text(), screenWith({{1, "Antennenlänge (m)     ?"}}));
}

TEST_F(LineEditorTest, APromptGetsNoLineFitAndWraps) {
  moveTo(3, 70);
  platform.type("1\r");
  promptedNumberInput(console, console.platform, kLengthPrompt);
  // Columns 70 to 80 take 11 characters of the prompt; the rest continues at the start of row 4.
  EXPECT_EQ(platform.text(),
            screenWith({{3, std::string(69, ' ') + "Antennenlän"}, {4, "ge (m)     ? 1"}}));
}

TEST_F(LineEditorTest, AKeyWithoutACharacterIsStoredAsZeroAndShowsEmpty) {
  platform.type("12").key(key::kUp).type("3\r");
  // The literal is split because "\03" would be read as one octal escape, and the length 4 keeps
  // the zero inside the string.
  EXPECT_EQ(editLine(console, console.platform), std::string("12\0"
                                                             "3",
                                                             4));
  EXPECT_EQ(console.screen.at(1, 3).glyph, 0);
  EXPECT_EQ(platform.text(), screenWith({{1, "12 3"}}));

  platform.type("12").key(key::kUp).type("3\r");
  // The same keys as a number give 12, as conversion ends at the stored zero.
  EXPECT_EQ(promptedNumberInput(console, console.platform, ""), 12);
}

TEST_F(LineEditorTest, ControlCharactersAreStoredAndShownAsGlyphs) {
  platform.type(
      "1\t\x03"
      "2\r");
  EXPECT_EQ(editLine(console, console.platform),
            "1\t\x03"
            "2");
  EXPECT_EQ(platform.text(), screenWith({{1, "1○♥2"}}));
}

TEST_F(LineEditorTest, The256thCharacterIsNeitherTakenNorShown) {
  // 255 characters fill three rows of 80 and 15 columns of the fourth, which leaves the cursor in
  // column 16.
  platform.type(std::string(256, 'x') + "\r");
  EXPECT_EQ(editLine(console, console.platform), std::string(255, 'x'));
  const std::string full(80, 'x');
  EXPECT_EQ(platform.text(),
            screenWith({{1, full}, {2, full}, {3, full}, {4, std::string(15, 'x')}}));
  EXPECT_EQ(position(), (Position{4, 16}));

  // A full line still takes Backspace, and then one more character.
  clearScreen(console);
  platform.type(std::string(256, 'x') + "\b" + "yz\r");
  // Backspace brings the line down to 254 characters, y makes it 255 again, and z is refused.
  EXPECT_EQ(editLine(console, console.platform), std::string(254, 'x') + "y");
}

TEST_F(LineEditorTest, EscAfterTwoDigitsLeavesTheCursorRightAfterThePrompt) {
  platform.type("12\x1b");
  platform.type("\r");
  EXPECT_EQ(promptedNumberInput(console, console.platform, kLengthPrompt), 0);
  // The last key read is Enter, so this is the cursor as Esc left it, with both digits gone.
  EXPECT_EQ(cursorAtLastKey(), (CursorView{1, 25, true, kUnderlineCursor}));
  EXPECT_EQ(platform.text(), screenWith({{1, "Antennenlänge (m)     ?"}}));
}

TEST_F(LineEditorTest, EraseKeysOnAnEmptyLineChangeNothing) {
  moveTo(2, 5);
  platform.type("\b\x1b").key(key::kLeft).type("\r");
  EXPECT_EQ(editLine(console, console.platform), "");
  for (const CursorView& cursor : platform.cursorsAtKeyReads()) {
    EXPECT_EQ(cursor, (CursorView{2, 5, true, kUnderlineCursor}));
  }
  EXPECT_EQ(platform.text(), screenWith({}));
}

TEST_F(LineEditorTest, BackspaceAndLeftEraseAcrossAWrappedLine) {
  // From column 79, a and b fill row 5 and c wraps to row 6. Two erasures then go back over the
  // row boundary, and Z takes the place of b in column 80.
  moveTo(5, 79);
  platform.type("abc\b").key(key::kLeft).type("Z\r");
  EXPECT_EQ(editLine(console, console.platform), "aZ");
  EXPECT_EQ(platform.text(), screenWith({{5, std::string(78, ' ') + "aZ"}}));
  // Z has filled row 5, and Enter ends at the start of row 6, not row 7.
  EXPECT_EQ(position(), (Position{6, 1}));
  // Backspace left the cursor where c was, the Left arrow where b was.
  ASSERT_EQ(platform.cursorsAtKeyReads().size(), 7u);
  EXPECT_EQ(platform.cursorsAtKeyReads()[4], (CursorView{6, 1, true, kUnderlineCursor}));
  EXPECT_EQ(platform.cursorsAtKeyReads()[5], (CursorView{5, 80, true, kUnderlineCursor}));
}

TEST_F(LineEditorTest, BackspaceAfterADeferredScrollErasesOnTheLineAbove) {
  moveTo(24, 79);
  platform.type("ab\bc\r");
  EXPECT_EQ(editLine(console, console.platform), "ac");
  // b deferred the scroll; Backspace carried it out and erased b on line 23,
  // where c then took its place.
  EXPECT_EQ(platform.cursorsAtKeyReads()[3], (CursorView{23, 80, true, kUnderlineCursor}));
  EXPECT_EQ(platform.text(), screenWith({{23, std::string(78, ' ') + "ac"}}));
  EXPECT_EQ(position(), (Position{24, 1}));

  endOfLine(console);
  // This line end moves the text up by exactly one row, from 23 to 22, so no further scroll was
  // still pending.
  EXPECT_EQ(platform.text(), screenWith({{22, std::string(78, ' ') + "ac"}}));
}

TEST_F(LineEditorTest, EscErasesAWrappedLineBackToWhereTheEditBegan) {
  moveTo(24, 70);
  // Columns 70 to 80 take 11 of the 25 digits. The other 14 need a new row and scroll the screen,
  // so the remembered start must move from row 24 to row 23.
  platform.type(std::string(25, '9') + "\x1b\r");
  EXPECT_EQ(editLine(console, console.platform), "");
  // Typing scrolled once; the erased text leaves the start one line up.
  EXPECT_EQ(cursorAtLastKey(), (CursorView{23, 70, true, kUnderlineCursor}));
  EXPECT_EQ(platform.text(), screenWith({}));
}

TEST_F(LineEditorTest, TheCursorShowsOnlyWhileEditingAndGetsItsOldStateBack) {
  platform.type("1\r");
  editLine(console, console.platform);
  EXPECT_TRUE(platform.cursorsAtKeyReads().front().visible);
  EXPECT_TRUE(console.state.cursorHidden);
  EXPECT_FALSE(platform.cursor().visible);

  // The second edit starts with the cursor not hidden, which tells restoring the old state from
  // simply hiding it at the end.
  console.state.cursorHidden = false;
  platform.type("\r");
  editLine(console, console.platform);
  EXPECT_FALSE(console.state.cursorHidden);
}

TEST_F(LineEditorTest, KeysTypedAheadAreTakenInOrder) {
  platform.type("5\r7\ra");
  EXPECT_EQ(promptedNumberInput(console, console.platform, "A "), 5);
  EXPECT_EQ(promptedNumberInput(console, console.platform, "B "), 7);
  // The editor must read no further than Enter, or this key would be lost to the poll.
  EXPECT_EQ(keyPoll(console.platform), "a");
  EXPECT_EQ(platform.text(), screenWith({{1, "A ? 5"}, {2, "B ? 7"}}));
}

TEST_F(LineEditorTest, EndOfInputWhileEditingEndsTheRun) {
  // No Enter follows, so the typed digits are not returned as a line; the exception ends the run
  // instead.
  platform.type("12");
  EXPECT_THROW(editLine(console, console.platform), RunEnded);
}

}  // namespace
}  // namespace loadcoil::testing
