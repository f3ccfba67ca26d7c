#include "support/dialogue.h"

#include <gtest/gtest.h>

#include "field_value.h"

namespace loadcoil::testing {
namespace {

constexpr std::string_view kExampleOne = "10\r2\r3.6\r50\r10\r5\r";
constexpr std::string_view kMenu = "Noch eine Berechnung? (a=Antenne, s=Spule, b=Bild, n=nein)";

std::vector<std::string> rowsOf(const std::vector<std::string>& rows, int first, int last) {
  return {rows.begin() + (first - 1), rows.begin() + last};
}

std::vector<std::string> exampleOneSketch() {
  std::string barRow = "       ";
  for (int i = 0; i < 35; ++i) barRow += "│";
  std::string feed = " TX───";
  for (int i = 0; i < 11; ++i) feed += "─";
  feed += "┐";
  std::string middle = "  Masse" + barRow.substr(7) + "Ant. 10 m";
  return {"      Einspeisepunkt",
          feed,
          barRow,
          barRow,
          middle,
          barRow,
          barRow,
          "",
          "          Windungen =  35      Speisepunkt =  11",
          "",
          std::string(kMenu)};
}

TEST(DialogueTest, FirstPassOfExampleOneFillsTheScreenWithoutScrolling) {
  Dialogue dialogue(kExampleOne);
  dialogue.run();

  EXPECT_EQ(dialogue.platform.text(), screen(exampleOneScreen()));
  // The first prompt waits with the cursor shown in column 25 of row 10.
  ASSERT_FALSE(dialogue.platform.cursorsAtKeyReads().empty());
  EXPECT_EQ(dialogue.platform.cursorsAtKeyReads().front(), (CursorView{10, 25, true, 0x0607}));
  // The menu then polls from the start of row 24.
  EXPECT_EQ(dialogue.platform.cursor().line, 24);
  EXPECT_EQ(dialogue.platform.cursor().column, 1);
  EXPECT_EQ(dialogue.status, 0);
}

TEST(DialogueTest, ExampleTwoGivesTwelveMicrohenriesTwentyEightTurnsAndTapEight) {
  Dialogue dialogue("5\r1.5\r7.05\r50\r8\r4\r");
  dialogue.run();
  const std::vector<std::string> rows = dialogue.rows();
  EXPECT_EQ(rows[14], "Induktivität L =        12  uH");
  EXPECT_EQ(rows[19], "Windungen               28");
  EXPECT_EQ(rows[20], "Abgriff für Kabel       8");
}

TEST(DialogueTest, CoilKeyRepeatsTheInductanceLineDirectlyUnderTheMenu) {
  Dialogue dialogue(std::string(kExampleOne) + "s10\r5\r");
  dialogue.run();

  const std::vector<std::string> first = exampleOneScreen();
  std::vector<std::string> expected = rowsOf(first, 10, 23);
  for (const std::string& row : rowsOf(first, 15, 23)) expected.push_back(row);
  EXPECT_EQ(dialogue.platform.text(), screen(expected));
}

TEST(DialogueTest, PictureKeyDrawsTheSketchOfTheLatestCoil) {
  Dialogue dialogue(std::string(kExampleOne) + "b");
  dialogue.run();
  EXPECT_EQ(dialogue.platform.text(), screen(exampleOneSketch()));
}

TEST(DialogueTest, SecondSketchShowsTheNewCoilWithTheSameAntennaLength) {
  Dialogue dialogue(std::string(kExampleOne) + "bs8\r4\rb");
  dialogue.run();
  const std::vector<std::string> rows = dialogue.rows();
  EXPECT_EQ(rows[7], "          Windungen =  39      Speisepunkt =  12");
  EXPECT_NE(rows[3].find("Ant. 10 m"), std::string::npos) << rows[3];  // 4 rows, label in row 2
}

TEST(DialogueTest, AntennaKeyClearsAndAsksEverythingAgain) {
  Dialogue dialogue(std::string(kExampleOne) + "a5\r");
  dialogue.run();

  std::vector<std::string> expected = kBannerRows;
  expected.push_back("");
  expected.push_back("Antennenlänge (m)     ? 5");
  expected.push_back("Drahtdurchmesser (mm) ?");
  EXPECT_EQ(dialogue.platform.text(), screen(expected));
  EXPECT_EQ(dialogue.platform.cursorsAtKeyReads()[kExampleOne.size()],
            (CursorView{10, 25, true, 0x0607}));
  // Until they are answered again the fields keep the previous pass's values.
  EXPECT_EQ(asFloat(dialogue.values.antennaLength), 5.0f);
  EXPECT_EQ(asFloat(dialogue.values.frequency), 3.6f);
  EXPECT_EQ(asFloat(dialogue.values.turns), 35.0f);
}

TEST(DialogueTest, NoLeavesABlankRowAndSaysGoodbye) {
  Dialogue dialogue(std::string(kExampleOne) + "nzzz");
  dialogue.run();

  std::vector<std::string> expected = rowsOf(exampleOneScreen(), 3, 23);
  expected.insert(expected.end(), {"", "und tschüß"});
  EXPECT_EQ(dialogue.platform.text(), screen(expected));
  EXPECT_EQ(dialogue.platform.cursor(), (CursorView{24, 1, true, 0x0607}));
  EXPECT_TRUE(dialogue.platform.finished());
  EXPECT_TRUE(dialogue.platform.keysLeft());  // the run ended with the goodbye
  EXPECT_EQ(dialogue.status, 0);
}

TEST(DialogueTest, MenuIgnoresEveryOtherKeySilently) {
  Dialogue dialogue(kExampleOne);
  dialogue.platform.type("ASBN\r\x1b").idle();
  dialogue.platform.key({0, 72}).key({0, 59}).idle().idle().type("n");
  dialogue.run();

  Dialogue plain(std::string(kExampleOne) + "n");
  plain.run();
  EXPECT_EQ(dialogue.platform.text(), plain.platform.text());
  EXPECT_EQ(dialogue.values.menuKey, "n");
}

TEST(DialogueTest, MenuKeyStringsKeepTheScanCodeOfKeysWithoutACharacter) {
  Dialogue dialogue(kExampleOne);
  dialogue.platform.key({0, 59});
  dialogue.run();
  EXPECT_EQ(dialogue.values.menuKey, std::string("\0;", 2));
}

}  // namespace
}  // namespace loadcoil::testing
