#include "console/screen/output.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_test.h"

namespace loadcoil::testing {
namespace {

std::string label(int line) {
  return "L" + std::to_string(line);
}

class OutputTest : public ConsoleTest {
 protected:
  using ConsoleTest::ConsoleTest;

  // Writes label(n) at the start of lines 1 to 24, leaving the position on line 24.
  Lines labelWindow() {
    Lines lines;
    for (int line = 1; line <= 24; ++line) {
      moveTo(line, 1);
      characterOutput(console, label(line));
      lines[line] = label(line);
    }
    return lines;
  }
};

class NarrowOutputTest : public OutputTest {
 protected:
  // Runs the same fixture on a screen 40 columns wide.
  NarrowOutputTest() : OutputTest(40) {}
};

TEST_F(OutputTest, LineFitMovesAShortItemThatDoesNotFitToTheNextLine) {
  // From column 78 four characters would reach column 81, so the item moves down whole; from
  // column 77 it ends exactly at column 80 and the position wraps.
  moveTo(3, 78);
  printStringItem(console, "abcd");
  EXPECT_EQ(position(), (Position{4, 5}));
  moveTo(6, 77);
  printStringItem(console, "efgh");
  EXPECT_EQ(position(), (Position{7, 1}));
  EXPECT_EQ(platform.text(), screenWith({{4, "abcd"}, {6, std::string(76, ' ') + "efgh"}}));
}

TEST_F(OutputTest, ItemsOfExactlyTheWidthFitOnlyFromColumnOne) {
  const std::string full(80, '=');
  moveTo(2, 1);
  printStringItem(console, full);
  EXPECT_EQ(position(), (Position{3, 1}));
  moveTo(5, 2);
  printStringItem(console, full);
  EXPECT_EQ(position(), (Position{7, 1}));
  EXPECT_EQ(platform.text(), screenWith({{2, full}, {6, full}}));
}

TEST_F(OutputTest, OneCharacterItemsWrapOneAtATime) {
  for (int i = 0; i < 81; ++i) printStringItem(console, std::string(1, 'a' + i % 26));
  std::string first;
  for (int i = 0; i < 80; ++i) first += static_cast<char>('a' + i % 26);
  EXPECT_EQ(platform.text(), screenWith({{1, first}, {2, "c"}}));
  EXPECT_EQ(position(), (Position{2, 2}));
}

TEST_F(OutputTest, AnItemLongerThanTheWidthStartsWhereItIsAndWraps) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += static_cast<char>('0' + i % 10);
  moveTo(5, 10);
  printStringItem(console, text);
  EXPECT_EQ(platform.text(),
            screenWith({{5, std::string(9, ' ') + text.substr(0, 71)}, {6, text.substr(71)}}));
  EXPECT_EQ(position(), (Position{6, 30}));
}

TEST_F(OutputTest, AnEmptyItemChangesNothingEvenAtTheLastColumn) {
  moveTo(4, 80);
  printStringItem(console, "");
  characterOutput(console, "");
  EXPECT_EQ(position(), (Position{4, 80}));
  EXPECT_EQ(platform.text(), screenWith({}));
}

TEST_F(OutputTest, EndOfLineAfterAFullLineLeavesOneBlankLine) {
  const std::string full(80, '#');
  moveTo(5, 1);
  printStringItem(console, full);
  endOfLine(console);
  printStringItem(console, "next");
  EXPECT_EQ(platform.text(), screenWith({{5, full}, {7, "next"}}));
}

TEST_F(OutputTest, ControlCodesAreGlyphsThatTakeOneCellEach) {
  moveTo(1, 1);
  // The explicit length is needed because the string contains a zero byte, which would otherwise
  // end it.
  characterOutput(console, std::string("\t\n\r\a\b\0x", 7));
  EXPECT_EQ(position(), (Position{1, 8}));
  const std::uint8_t expected[] = {9, 10, 13, 7, 8, 0, 'x'};
  for (int column = 1; column <= 7; ++column) {
    EXPECT_EQ(console.screen.at(1, column).glyph, expected[column - 1]) << column;
  }
}

TEST_F(OutputTest, CellsTakeTheTextAttributeAndScrollingBlanksWithIt) {
  console.state.textAttribute = 0x1F;
  moveTo(24, 1);
  characterOutput(console, "a");
  endOfLine(console);
  EXPECT_EQ(console.screen.at(23, 1), (Cell{'a', 0x1F}));
  EXPECT_EQ(console.screen.at(24, 1), (Cell{' ', 0x1F}));
  EXPECT_EQ(console.screen.at(22, 1), (Cell{' ', 7}));
}

TEST_F(OutputTest, EndOfLineOnTheLastWindowLineScrollsAndKeepsLine25) {
  console.screen.at(25, 3).glyph = 'K';  // as a screen found at start-up may have it
  Lines lines = labelWindow();
  endOfLine(console);
  Lines scrolled;
  for (int line = 1; line < 24; ++line) scrolled[line] = label(line + 1);
  scrolled[25] = "  K";
  EXPECT_EQ(platform.text(), screenWith(scrolled));
  EXPECT_EQ(position(), (Position{24, 1}));

  clearScreen(console);
  EXPECT_EQ(platform.text(), screenWith({}));
  EXPECT_EQ(position(), (Position{1, 1}));
}

TEST_F(OutputTest, FillingColumn80OfLine24DefersTheScrollUntilTheNextCharacter) {
  Lines lines = labelWindow();
  const std::string rest(77, '*');
  characterOutput(console, rest);
  lines[24] += rest;
  EXPECT_EQ(platform.text(), screenWith(lines));
  // Nothing has scrolled yet; column 0 records that the scroll is pending.
  EXPECT_EQ(position(), (Position{24, 0}));

  characterOutput(console, "z");
  Lines scrolled;
  for (int line = 1; line < 24; ++line) scrolled[line] = lines[line + 1];
  scrolled[24] = "z";
  EXPECT_EQ(platform.text(), screenWith(scrolled));
  EXPECT_EQ(position(), (Position{24, 2}));
}

TEST_F(OutputTest, EndOfLineAfterADeferredScrollScrollsTwice) {
  Lines lines = labelWindow();
  characterOutput(console, std::string(77, '*'));
  lines[24] += std::string(77, '*');
  endOfLine(console);
  Lines scrolled;
  for (int line = 1; line < 23; ++line) scrolled[line] = lines[line + 2];
  EXPECT_EQ(platform.text(), screenWith(scrolled));
  EXPECT_EQ(position(), (Position{24, 1}));
}

TEST_F(OutputTest, OnlyTheLastByteOfACallDefersTheScroll) {
  const std::string a(80, 'a'), b(80, 'b');
  moveTo(24, 1);
  characterOutput(console, a + b);  // the 80th byte wraps at once, the 160th waits
  EXPECT_EQ(platform.text(), screenWith({{23, a}, {24, b}}));
  EXPECT_EQ(position(), (Position{24, 0}));

  clearScreen(console);
  moveTo(24, 80);
  characterOutput(console, "xy");
  EXPECT_EQ(platform.text(), screenWith({{23, std::string(79, ' ') + "x"}, {24, "y"}}));
  EXPECT_EQ(position(), (Position{24, 2}));
}

TEST_F(OutputTest, WhileAScrollIsDeferredEveryItemUpToTheWidthFits) {
  const std::string full(80, '-');
  moveTo(24, 1);
  printStringItem(console, full);
  printStringItem(console, full);
  EXPECT_EQ(platform.text(), screenWith({{23, full}, {24, full}}));
  EXPECT_EQ(position(), (Position{24, 0}));
}

TEST_F(OutputTest, ClearScreenDropsADeferredScroll) {
  moveTo(24, 80);
  characterOutput(console, "x");
  clearScreen(console);
  characterOutput(console, "y");
  EXPECT_EQ(platform.text(), screenWith({{1, "y"}}));
}

TEST_F(OutputTest, OneCellBackCrossesLineStartsButNotTheTopLeftCorner) {
  const struct {
    int line, column, expectedLine, expectedColumn;
  } cases[] = {{10, 5, 10, 4}, {10, 1, 9, 80}, {1, 1, 1, 1}, {24, 1, 23, 80}};
  for (const auto& c : cases) {
    // Each case sets its own start, so no result depends on the one before.
    moveTo(c.line, c.column);
    oneCellBack(console);
    EXPECT_EQ(position(), (Position{c.expectedLine, c.expectedColumn}))
        << "from line " << c.line << ", column " << c.column;
  }
}

TEST_F(OutputTest, OneCellBackCarriesOutADeferredScrollFirst) {
  moveTo(24, 80);
  characterOutput(console, "x");
  oneCellBack(console);
  EXPECT_EQ(position(), (Position{23, 80}));
  console.show();
  EXPECT_EQ(platform.text(), screenWith({{23, std::string(79, ' ') + "x"}}));
}

TEST_F(OutputTest, EveryOperationShowsItsResultOnceWithTheCursorAtTheOutputPosition) {
  const struct {
    const char* name;
    void (*operation)(Console&);
  } operations[] = {
      {"character output", [](Console& c) { characterOutput(c, std::string(300, 'x')); }},
      {"print string item", [](Console& c) { printStringItem(c, std::string(50, 'y')); }},
      {"end of line", [](Console& c) { endOfLine(c); }},
      {"clear screen", [](Console& c) { clearScreen(c); }},
  };
  // Starting here makes the 300 characters wrap and scroll four times within one call, which must
  // still count as a single update.
  moveTo(24, 70);
  for (const auto& op : operations) {
    const int before = platform.updateCount();
    op.operation(console);
    EXPECT_EQ(platform.updateCount(), before + 1) << op.name;
    EXPECT_EQ(platform.cursor(), console.cursor()) << op.name;
    EXPECT_EQ(platform.cursor().line, console.state.outputLine) << op.name;
    EXPECT_EQ(platform.cursor().column, console.state.outputColumn) << op.name;
    EXPECT_FALSE(platform.cursor().visible) << op.name;
  }
}

TEST_F(NarrowOutputTest, FortyColumnsWrapFitAndDeferAtColumn40) {
  for (int i = 0; i < 41; ++i) printStringItem(console, "o");
  EXPECT_EQ(platform.text(), screenWith({{1, std::string(40, 'o')}, {2, "o"}}));

  moveTo(3, 38);
  printStringItem(console, "xyz");  // just fits
  printStringItem(console, "abcd");
  EXPECT_EQ(position(), (Position{4, 5}));

  moveTo(24, 1);
  characterOutput(console, std::string(40, 'w'));
  EXPECT_EQ(position(), (Position{24, 0}));
  endOfLine(console);
  EXPECT_EQ(
      platform.text(),
      screenWith({{1, std::string(37, ' ') + "xyz"}, {2, "abcd"}, {22, std::string(40, 'w')}}));
  EXPECT_EQ(position(), (Position{24, 1}));
}

TEST(ConsoleStartTest, TakesOverThePlatformCursorHiddenWithAttribute7) {
  // The platform's cursor starts visible; the console keeps its position and shape but hides it.
  VirtualPlatform platform(80, {3, 5, true, 0x0D0E});
  Console console(platform);
  EXPECT_EQ(console.state.outputLine, 3);
  EXPECT_EQ(console.state.outputColumn, 5);
  EXPECT_TRUE(console.state.cursorHidden);
  EXPECT_EQ(console.state.cursorShape, 0x0D0E);
  EXPECT_EQ(console.state.textAttribute, 7);
  EXPECT_EQ(platform.cursor(), (CursorView{3, 5, false, 0x0D0E}));
}

TEST(ConsoleStartTest, ACursorOnLine25ScrollsOnceAndStartsAtLine24) {
  VirtualPlatform platform(80, {25, 40, false, kUnderlineCursor});
  Console console(platform);
  EXPECT_EQ(console.state.outputLine, 24);
  EXPECT_EQ(console.state.outputColumn, 1);
  EXPECT_EQ(platform.cursor(), (CursorView{24, 1, false, kUnderlineCursor}));
  printStringItem(console, "first");
  EXPECT_EQ(platform.text(), screenWith({{24, "first"}}));
}

}  // namespace
}  // namespace loadcoil::testing
